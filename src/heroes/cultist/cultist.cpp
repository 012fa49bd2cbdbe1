/*
 * Sets a cultist up to aim within its tier's range, turns each attack into a thrown projectile and
 * keeps the shot's damage in step with the hero's level. Damage goes from the tier data to the
 * attack ability's meta value, and Shoot hands the live view of that value to the throw. Shoot
 * dereferences both that view and the throw point, so CreationSetUp has to complete before an
 * attack is released.
 */
#include "heroes/cultist/cultist.h"

#include "framework/outcomes/o_set_meta.h"
#include "heroes/common/hero_attack.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace tamsel {
namespace {}  // namespace

const CultistTier1& Cultist::CultistData() const {
  return hero_attack::TierOf<CultistTier1>(*this, data, "Cultist");
}

void Cultist::CreationSetUp() {
  Hero::CreationSetUp();
  const CultistTier1& tier = CultistData();
  // These references are dereferenced below and in Shoot, so an unset one stops the setup here,
  // with the hero's path in the message.
  if (!attackTargeter || !abilityAttack || !throwPoint) {
    throw InvalidOperationError(Path() + ": a cultist needs its targeter, attack and throw point");
  }
  hero_attack::PrepareMonsterTargeting(*this, hero_attack::TestsOf(*this), nullptr, *attackTargeter,
                                       tier.AttackRange());

  MemberPtr ability =
      hero_attack::PrepareAbility(*this, *abilityAttack, tier.AttackCooldown(), &Cultist::Attack);
  // The handler fetches the tier again instead of keeping the reference above, which is local to
  // this call. A first-tier cultist at level 5 gets -23 + -2.3 * 5 = -34.5.
  hero_attack::OnLevel(*this, [ability](Cultist& self, float l) {
    const CultistTier1& data = self.CultistData();
    OSetMeta::Do(ability, hero_attack::DamageKey,
                 Any(data.AttackDamageBase() + data.AttackDamagePerLevel() * l));
  });
  Damage = hero_attack::Live(*this, ability, hero_attack::DamageKey);
}

void Cultist::Frame() { hero_attack::FaceTarget(*this); }

void Cultist::Attack(const ContextPtr& context) {
  // The next attack's mark is drawn as this one is aimed; this one's repeats keep theirs.
  hero_attack::ReleaseAimed(
      *this, context, AttackPoint, [this](const ContextPtr& target) { Shoot(target); },
      [this] { attackTargeter->RefreshContext(); });
}

void Cultist::Shoot(const ContextPtr& targetContext) {
  hero_attack::ThrowAt(*this, projectile.Get(), projectileScale, targetContext,
                       throwPoint->transform, hero_attack::TestsOf(*this), *Damage, Name("stab"),
                       "shootSmallProjectile");
}

void Cultist::Describe(tamsel::Type<Cultist>& type) {
  type.Base<Hero>();
  type.Field("data", &Cultist::data)
      .Field("attackTargeter", &Cultist::attackTargeter)
      .Field("abilityAttack", &Cultist::abilityAttack)
      .Field("projectile", &Cultist::projectile)
      .Field("projectileScale", &Cultist::projectileScale)
      .Field("throwPoint", &Cultist::throwPoint)
      .Method("Attack", &Cultist::Attack);
}

}  // namespace tamsel
