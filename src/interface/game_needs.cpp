// What the game rules and the hero types ask of the interface.

#include "game/required.h"
#include "heroes/required.h"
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

// Monster health bars are made once their display exists.
void SetUpMonsterHealthBar(Object&, Monster&) {}
void PlayParticles(const MemberPtr& member, Name effect) { ParticleManager::Do(member, effect); }

// Combat's texts and hit particles are shown once the floating texts and particles exist.
void ShowFloatingMessage(const MemberPtr&, const std::string&, Name) {}
void ShowDamageText(const MemberPtr&, float, Name) {}
void ParticlesFromProjectile(const std::shared_ptr<HMProjectile>&, Collider*, Name) {}

MemberPtr InterfaceMember() { return UIController::HM; }
Name InterfaceState() { return Name(UIController::State); }
// The offer button fills itself in once it exists.
void InitAvailableHeroButton(Object&, const HeroData&) {}

}  // namespace tamsel::game_required

namespace tamsel::heroes_required {

// A burn's particles start from the arrow once the particle effects exist.
void PrepareBuffDebuffFromProjectile(Object&, const std::shared_ptr<HMProjectile>&, Collider*, Name,
                                     Vec3) {}

}  // namespace tamsel::heroes_required
