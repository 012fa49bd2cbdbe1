/*
 * Runs the pyromancer's fireball from aim to blast. CreationSetUp prepares the attack and fervor
 * abilities and ties their metas to the hero's level. Attack hands Shoot to the animation's
 * release point, Shoot launches the projectile, and its arrival calls Explode, which gathers the
 * monsters around the fireball and damages them together. The aimed context travels through all
 * these steps, while damage and radius are read only at the explosion.
 */
#include "heroes/pyromancer/pyromancer.h"

#include <vector>

#include "framework/hierarchy/hm_projectile.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/combat/attack.h"
#include "game/combat/calc.h"
#include "game/controller/tamsel_game_controller.h"
#include "heroes/common/hero_ability.h"
#include "heroes/common/hero_attack.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

// The level callback writes this key and FervorCooldownRate reads it back, so both must use the
// same name.
const Name kCooldownRate("cooldownRate");
// RegisterTypes requires these two names from the particle table; a rename has to be made in both
// places.
const Name kExplosionParticle("fireExplosion"), kHitParticle("firePuff");

}  // namespace

const PyromancerTier1& Pyromancer::PyromancerData() const {
  return hero_attack::TierOf<PyromancerTier1>(*this, data, "Pyromancer");
}

void Pyromancer::CreationSetUp() {
  Hero::CreationSetUp();
  const PyromancerTier1& tier = PyromancerData();
  if (!engager || !attackTargeter || !abilityAttack || !abilityFervor || !projectilePoint) {
    throw InvalidOperationError(
        Path() + ": a pyromancer needs its engager, targeter, attack, fervor and throwing hand");
  }
  hero_attack::PrepareMonsterTargeting(*this, hero_attack::TestsOf(*this), engager.Get(),
                                       *attackTargeter, tier.AttackRange());

  MemberPtr ability = hero_attack::PrepareAbility(*this, *abilityAttack, tier.AttackCooldown(),
                                                  &Pyromancer::Attack);
  MemberPtr fervor = hero_ability::Prepare(*this, *abilityFervor);
  // At level 10 the first tier writes damage -26 + -2.6 * 10 = -52 and a cooldown rate of 0.02 *
  // 10 = 0.2. At level 0 the rate is 0, as fervor has no base.
  hero_attack::OnLevel(*this, [ability, fervor](Pyromancer& self, float l) {
    const PyromancerTier1& data = self.PyromancerData();
    OSetMeta::Do(ability, hero_attack::DamageKey,
                 Any(data.AttackDamageBase() + data.AttackDamagePerLevel() * l));
    OSetMeta::Do(fervor, kCooldownRate, Any(data.FervorCooldownRatePerLevel() * l));
  });
  Damage = hero_attack::Live(*this, ability, hero_attack::DamageKey);
  FervorCooldownRate = hero_attack::Live(*this, fervor, kCooldownRate);
}

void Pyromancer::Frame() { hero_attack::FaceTarget(*this); }

void Pyromancer::Destroyed() {
  // Releases the value Attack acquired before the base class tears down.
  _attackRangeIv.Dispose();
  Hero::Destroyed();
}

void Pyromancer::Attack(const ContextPtr& context) {
  // Fetched once and reused by later attacks. A context without a source leaves it unset, and a
  // later attack tries again.
  if (!_attackRangeIv && context->src) {
    _attackRangeIv = context->src->Ivs().GetReactive(Calc::DistancePct, context->src->categories);
  }
  hero_attack::ReleaseAimed(*this, context, AttackPoint,
                            [this](const ContextPtr& target) { Shoot(target); });
}

void Pyromancer::Shoot(const ContextPtr& targetContext) {
  Ref<Pyromancer> self(this);
  // No condition: the fireball explodes where its target is, whatever the target became.
  hero_attack::Launch(
      *this, projectile.Get(), projectileScale, targetContext, projectilePoint->transform, nullptr,
      [self, targetContext](const MemberPtr&, const std::shared_ptr<HMProjectile>& fireball,
                            Collider&) { self->Explode(targetContext, fireball); },
      "shootFireLarge");
}

void Pyromancer::Explode(const ContextPtr& targetContext,
                         const std::shared_ptr<HMProjectile>& fireball) {
  // The blast is placed by the fireball's own transform, not by the target's.
  Transform& from = fireball->GameObject().transform;
  Vec3 at = from.Position();
  Object& effect =
      Instantiate(TamselGameController::Particle(kExplosionParticle), at, from.Rotation());
  effect.transform.SetLocalScale(explosionScale);

  // Without a range value the radius stays unscaled; a value of 1.5 widens the first tier's 3
  // metres to 4.5.
  float rangeScale = _attackRangeIv ? _attackRangeIv.obj->Value() : 1;
  // The condition is applied to monsters at the moment of the blast, so the one aimed at is hit
  // only if it is still valid and inside the radius.
  std::vector<MemberPtr> targets =
      hero_attack::MonstersWithin(at, PyromancerData().AttackAoERadius() * rangeScale,
                                  targetContext, hero_attack::TestsOf(*this).attackCondition);
  ::tamsel::Attack::DoAOE(targetContext, targets, Damage->Value(), false, kHitParticle, at);
  // Played whether or not the blast found a monster.
  SoundController::Play("explosion");
}

void Pyromancer::Describe(tamsel::Type<Pyromancer>& type) {
  type.Base<Hero>();
  // `_attackRangeIv` and the two live values are left out: they are obtained at run time.
  type.Field("data", &Pyromancer::data)
      .Field("attackTargeter", &Pyromancer::attackTargeter)
      .Field("engager", &Pyromancer::engager)
      .Field("abilityAttack", &Pyromancer::abilityAttack)
      .Field("abilityFervor", &Pyromancer::abilityFervor)
      .Field("projectile", &Pyromancer::projectile)
      .Field("projectilePoint", &Pyromancer::projectilePoint)
      .Field("projectileScale", &Pyromancer::projectileScale)
      .Field("explosionScale", &Pyromancer::explosionScale)
      .Method("Attack", &Pyromancer::Attack);
}

}  // namespace tamsel
