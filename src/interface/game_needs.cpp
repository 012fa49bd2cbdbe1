// What the game rules and the hero types ask of the interface.

#include <string>

#include "framework/hierarchy/hm_projectile.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/required.h"
#include "heroes/required.h"
#include "interface/effects/particle_manager.h"
#include "interface/floating_text/floating_text_controller.h"
#include "interface/health_bar/monster_health_bar.h"
#include "interface/input/ui_controller.h"
#include "interface/placement/available_hero_button.h"
#include "platform/core/error.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace tamsel::game_required {

void ShowFloatingText(const MemberPtr& member, float number, Name style) {
  FloatingTextController::Create(member, number, style);
}

void ShowFloatingMessage(const MemberPtr& member, const std::string& message, Name style) {
  FloatingTextController::Create(member, Any(message), style);
}

void ShowDamageText(const MemberPtr& member, float change, Name style) {
  FloatingTextController::CreateDamage(member, change, style);
}

void ParticlesRefreshed(Object& instance) {
  if (auto* particles = instance.GetComponent<ParticleManager>()) particles->Refreshed();
}

namespace {

// The rules name their effects as they play them. A scene without the game controller (a test of
// the rules alone) plays none; a table that lacks a name is a fault in the data, reported, and the
// hit goes on without its effect.
bool HasEffect(Name effect) {
  TamselGameController* controller = TamselGameController::Instance();
  if (!controller) return false;
  if (controller->particles.Find(effect)) return true;
  ReportError(controller->GetObject().Path(),
              "the particle table has no effect named \"" + effect.Str() + "\"");
  return false;
}

}  // namespace

void ParticlesFromProjectile(const std::shared_ptr<HMProjectile>& projectile, Collider* colliderHit,
                             Name particle) {
  if (!colliderHit || !HasEffect(particle)) return;
  if (projectile && projectile->projectile) {
    ParticleManager::DoFromProjectile(*projectile, *colliderHit, particle);
    return;
  }
  // A hit without its shot (an area hit): the effect plays on the collider as it is.
  Instantiate(TamselGameController::Particle(particle), &colliderHit->GetObject());
}

void PlayParticles(const MemberPtr& member, Name effect) {
  if (HasEffect(effect)) ParticleManager::Do(member, effect);
}

void SetUpMonsterHealthBar(Object& bar, Monster& monster) {
  if (auto* health = bar.GetComponent<MonsterHealthBar>()) health->SetUp(monster);
}

MemberPtr InterfaceMember() { return UIController::HM; }
Name InterfaceState() { return Name(UIController::State); }

void InitAvailableHeroButton(Object& button, const HeroData& hero) {
  if (auto* offer = button.GetComponent<AvailableHeroButton>()) offer->Init(hero);
}

}  // namespace tamsel::game_required

namespace tamsel::heroes_required {

void PrepareBuffDebuffFromProjectile(Object& effect,
                                     const std::shared_ptr<HMProjectile>& projectile,
                                     Collider* colliderHit, Name particle, Vec3 scale) {
  auto* particles = effect.GetComponent<ParticleManager>();
  if (!particles || !projectile || !colliderHit) return;
  particles->PrepareBuffDebuffFromProjectile(*projectile, *colliderHit, particle, scale);
}

void PrepareBuffParticles(Object& effect, const TemplateRef& particles, Vec3 scale) {
  auto* manager = effect.GetComponent<ParticleManager>();
  if (!manager) return;
  manager->particles_Unsafe = particles;
  manager->scale_Unsafe = scale;
}

}  // namespace tamsel::heroes_required
