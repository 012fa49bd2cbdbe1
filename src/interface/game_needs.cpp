// What the game rules ask of the interface.

#include "game/required.h"
#include "interface/effects/particle_manager.h"
#include "interface/floating_text/floating_text_controller.h"
#include "interface/input/ui_controller.h"
#include "platform/scene/object.h"

namespace tamsel::game_required {

// A scene without a floating-text layer (the title, a test) shows none.
void ShowFloatingText(const MemberPtr& member, float number, Name style) {
  if (FloatingTextController::Exists()) FloatingTextController::Create(member, number, style);
}

void ParticlesRefreshed(Object& instance) {
  if (auto* particles = instance.GetComponent<ParticleManager>()) particles->Refreshed();
}

// Health bars and particle effects on units come with their displays.
void SetUpMonsterHealthBar(Object&, Monster&) {}
void PlayParticles(const MemberPtr&, Name) {}

// Combat's texts and hit particles are shown once the floating texts and particles exist.
void ShowFloatingMessage(const MemberPtr&, const std::string&, Name) {}
void ShowDamageText(const MemberPtr&, float, Name) {}
void ParticlesFromProjectile(const std::shared_ptr<HMProjectile>&, Collider*, Name) {}

MemberPtr InterfaceMember() { return UIController::HM; }
Name InterfaceState() { return Name(UIController::State); }

}  // namespace tamsel::game_required
