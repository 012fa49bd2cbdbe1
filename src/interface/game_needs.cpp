// What the game rules ask of the interface.

#include "game/required.h"
#include "interface/effects/particle_manager.h"
#include "interface/floating_text/floating_text_controller.h"
#include "platform/scene/object.h"

namespace tamsel::game_required {

void ShowFloatingText(const MemberPtr& member, float number, Name style) {
  FloatingTextController::Create(member, number, style);
}

void ParticlesRefreshed(Object& instance) {
  if (auto* particles = instance.GetComponent<ParticleManager>()) particles->Refreshed();
}

}  // namespace tamsel::game_required
