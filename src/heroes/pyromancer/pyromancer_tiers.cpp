/*
 * Computes the stats of the later pyromancer tiers, each from the tier before it, so a change to
 * the first tier reaches the fourth. Cooldown and range are not overridden here and stay at the
 * first tier's 3 and 21.
 */
#include "heroes/pyromancer/pyromancer_tiers.h"

#include "platform/core/error.h"

namespace tamsel {

CategorySetPtr PyromancerTier1::Categories() const {
  return std::make_shared<CategorySet>(CategorySet{Name("spell"), Name("fire")});
}

// Each row: the rule that turns the tier before into this one. The second tier doubles and then
// takes three quarters more, in that order.
float PyromancerTier2::AttackDamageBase() const {
  // Base damage runs -26, -91, -159.25 and -238.875 over the four tiers.
  float prev = PrevTierAs<PyromancerTier1>().AttackDamageBase();
  return (prev + prev) * 1.75f;
}
float PyromancerTier2::AttackDamagePerLevel() const {
  // Takes the same steps as the base, which keeps growth at a tenth of it: -2.6 becomes -9.1.
  float prev = PrevTierAs<PyromancerTier1>().AttackDamagePerLevel();
  return (prev + prev) * 1.75f;
}

float PyromancerTier3::AttackDamageBase() const {
  return PrevTierAs<PyromancerTier2>().AttackDamageBase() * 1.75f;
}
float PyromancerTier3::AttackDamagePerLevel() const {
  return PrevTierAs<PyromancerTier2>().AttackDamagePerLevel() * 1.75f;
}
float PyromancerTier3::AttackAoERadius() const {
  // The second tier inherits 3, so the radius is 4 here and 5 in the fourth tier.
  return PrevTierAs<PyromancerTier2>().AttackAoERadius() + 1;
}

float PyromancerTier4::AttackDamageBase() const {
  return PrevTierAs<PyromancerTier3>().AttackDamageBase() * 1.5f;
}
float PyromancerTier4::AttackDamagePerLevel() const {
  return PrevTierAs<PyromancerTier3>().AttackDamagePerLevel() * 1.5f;
}
float PyromancerTier4::AttackAoERadius() const {
  return PrevTierAs<PyromancerTier3>().AttackAoERadius() + 1;
}
float PyromancerTier4::FervorCooldownRatePerLevel() const {
  // Raises the inherited 0.02 to 0.025; at level 10 that is a rate of 0.25 instead of 0.2.
  return PrevTierAs<PyromancerTier3>().FervorCooldownRatePerLevel() + 0.005f;
}

void PyromancerTier1::Describe(Type<PyromancerTier1>& type) { type.Base<HeroData>(); }
// Every later tier declares the first as its base, matching the C++ inheritance.
void PyromancerTier2::Describe(Type<PyromancerTier2>& type) { type.Base<PyromancerTier1>(); }
void PyromancerTier3::Describe(Type<PyromancerTier3>& type) { type.Base<PyromancerTier1>(); }
void PyromancerTier4::Describe(Type<PyromancerTier4>& type) { type.Base<PyromancerTier1>(); }

}  // namespace tamsel
