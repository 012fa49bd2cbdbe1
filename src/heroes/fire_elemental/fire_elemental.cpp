/*
 * Sets up a fire elemental's targeting, attack and consuming flames, and keeps its shot damage
 * equal to the level's damage plus what its kills have banked. Three reactive values on the hero's
 * member (level, permanent and temporary damage) feed UpdateDamage, which writes the sum to the
 * attack ability. Shoot then passes the live view of that sum to the throw. The flames ability
 * only changes the banked totals, so the two components meet through the member and not through
 * direct calls.
 */
#include "heroes/fire_elemental/fire_elemental.h"

#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "heroes/common/hero_ability.h"
#include "heroes/common/hero_attack.h"
#include "heroes/fire_elemental/hero_ability_consuming_flames.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace tamsel {
namespace {}  // namespace

const FireElementalTier1& FireElemental::FireElementalData() const {
  return hero_attack::TierOf<FireElementalTier1>(*this, data, "fire elemental");
}

void FireElemental::CreationSetUp() {
  Hero::CreationSetUp();
  const FireElementalTier1& tier = FireElementalData();
  // The later steps dereference these without testing them again, so a template that leaves one
  // unset fails here.
  if (!attackTargeter || !engager || !abilityAttack || !throwPoint || !abilityConsumingFlames) {
    throw InvalidOperationError(Path() +
                                ": a fire elemental needs its targeter, engager, attack, throw "
                                "point and consuming flames");
  }
  hero_attack::PrepareMonsterTargeting(*this, hero_attack::TestsOf(*this), engager.Get(),
                                       *attackTargeter, tier.AttackRange());

  MemberPtr ability = hero_attack::PrepareAbility(*this, *abilityAttack, tier.AttackCooldown(),
                                                  &FireElemental::Attack);
  // The callbacks below outlive this call, so they capture a reference they can test instead of a
  // bare this.
  Ref<FireElemental> self(this);

  // The banked kill damage lives on the hero's member, so it outlasts this tier; every change of
  // it or of the level rewrites the shot's damage at once, also for flames in flight.
  ReactiveShare<int> level = DVMeta<int>::GetOrDefaultReactive(hm, Hero::Level);
  ReactiveShare<float> permanent =
      DVMeta<float>::GetOrDefaultReactive(hm, HeroAbilityConsumingFlames::PermanentDamage);
  ReactiveShare<float> temporary =
      DVMeta<float>::GetOrDefaultReactive(hm, HeroAbilityConsumingFlames::TemporaryDamage);
  // Assigned before subscribing, because UpdateDamage returns early while one of the three is
  // unset: an update run during the subscription would otherwise write nothing.
  _level = level.obj;
  _permanentDamage = permanent.obj;
  _temporaryDamage = temporary.obj;
  auto update = [self](auto) {
    if (self) self->UpdateDamage();
  };
  Watches().Add(Extensions::SubscribeAndDo(*level.obj, update));
  Watches().Add(Extensions::SubscribeAndDo(*permanent.obj, update));
  Watches().Add(Extensions::SubscribeAndDo(*temporary.obj, update));
  // Moving from the shares has to come after the last use of their obj above. The disposables join
  // the subscriptions in Watches, so both are kept in the same place.
  Watches().Add(std::move(level).ToDisposable());
  Watches().Add(std::move(permanent).ToDisposable());
  Watches().Add(std::move(temporary).ToDisposable());

  Damage = hero_attack::Live(*this, ability, hero_attack::DamageKey);

  hero_ability::Prepare(*this, *abilityConsumingFlames);
  // The lookup covers the ability's own object, so the component has to sit beside the behaviour
  // that abilityConsumingFlames refers to, not on a child.
  auto* flames = abilityConsumingFlames->GetObject().GetComponent<HeroAbilityConsumingFlames>();
  if (!flames) {
    throw InvalidOperationError(Path() + ": the consuming flames object has no such ability");
  }
  // Consume multiplies these two numbers at every kill, so they must be in place before the first
  // one. They are copied once from this tier; totals banked earlier are not recalculated.
  flames->DamagePerKill = tier.ConsumingFlamesDamagePerKill();
  flames->PermanentPercentage = tier.ConsumingFlamesPermanentPercentage();
}

// Builds the total from its parts each time instead of adding a difference, so repeated calls, or
// calls in another order, end at the same value.
void FireElemental::UpdateDamage() {
  if (!_level || !_permanentDamage || !_temporaryDamage) return;
  const FireElementalTier1& data = FireElementalData();
  float l = static_cast<float>(_level->Value());
  // All the parts are negative, so they add up to a stronger hit. A first-tier hero at level 4 has
  // -25 + -2.5 * 4 = -35; ten kills bank -2.5 permanent and -2.5 temporary, which makes -40.
  float damage = data.AttackDamageBase() + data.AttackDamagePerLevel() * l +
                 _permanentDamage->Value() + _temporaryDamage->Value();
  OSetMeta::Do(abilityAttack->hm_Unsafe, hero_attack::DamageKey, Any(damage));
}

void FireElemental::Frame() { hero_attack::FaceTarget(*this); }

void FireElemental::Attack(const ContextPtr& context) {
  hero_attack::ReleaseAimed(*this, context, AttackPoint,
                            [this](const ContextPtr& target) { Shoot(target); });
}

// Damage is passed as the live value and not as a number, and is dereferenced without a test, so
// CreationSetUp must have assigned it.
void FireElemental::Shoot(const ContextPtr& targetContext) {
  hero_attack::ThrowAt(*this, projectile.Get(), projectileScale, targetContext,
                       throwPoint->transform, hero_attack::TestsOf(*this), *Damage,
                       Name("fireImpact"), "shootFireSmall");
}

void FireElemental::Describe(tamsel::Type<FireElemental>& type) {
  type.Base<Hero>();
  type.Field("data", &FireElemental::data)
      .Field("attackTargeter", &FireElemental::attackTargeter)
      .Field("engager", &FireElemental::engager)
      .Field("abilityAttack", &FireElemental::abilityAttack)
      .Field("projectile", &FireElemental::projectile)
      .Field("projectileScale", &FireElemental::projectileScale)
      .Field("throwPoint", &FireElemental::throwPoint)
      .Field("abilityConsumingFlames", &FireElemental::abilityConsumingFlames)
      .Method("Attack", &FireElemental::Attack);
}

}  // namespace tamsel
