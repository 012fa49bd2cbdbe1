/*
 * Computes the stats of the later gladiator tiers by chaining: each override asks the previous
 * tier for its value and applies one step to it. A change to the first tier therefore carries
 * through to the fifth, and each step relies on the previous tier being of the class it names.
 */
#include "heroes/gladiator/gladiator_tiers.h"

#include "platform/core/error.h"

namespace tamsel {

CategorySetPtr GladiatorTier1::Categories() const {
  return std::make_shared<CategorySet>(CategorySet{Name("physical"), Name("fire")});
}

// Each row: the rule that turns the tier before into this one.
float GladiatorTier2::AttackDamageBase() const {
  // Base damage runs -14, -28, -49, -73.5 and -110.25 over the five tiers.
  float prev = PrevTierAs<GladiatorTier1>().AttackDamageBase();
  return prev + prev;
}
float GladiatorTier2::AttackDamagePerLevel() const {
  // Uses the same factors as the base, so growth stays a tenth of it in every tier: -1.4 here
  // becomes -2.8.
  float prev = PrevTierAs<GladiatorTier1>().AttackDamagePerLevel();
  return prev + prev;
}

float GladiatorTier3::AttackDamageBase() const {
  return PrevTierAs<GladiatorTier2>().AttackDamageBase() * 1.75f;
}
float GladiatorTier3::AttackDamagePerLevel() const {
  return PrevTierAs<GladiatorTier2>().AttackDamagePerLevel() * 1.75f;
}

float GladiatorTier4::AttackCooldown() const {
  // The third tier inherits 1.5 unchanged, so this gives 1.4 and the fifth tier 1.3.
  return PrevTierAs<GladiatorTier3>().AttackCooldown() - 0.1f;
}
float GladiatorTier4::AttackDamageBase() const {
  return PrevTierAs<GladiatorTier3>().AttackDamageBase() * 1.5f;
}
float GladiatorTier4::AttackDamagePerLevel() const {
  return PrevTierAs<GladiatorTier3>().AttackDamagePerLevel() * 1.5f;
}

float GladiatorTier5::AttackCooldown() const {
  return PrevTierAs<GladiatorTier4>().AttackCooldown() - 0.1f;
}
// The tiers between do not override the range, so this is 15 + 3 = 18.
float GladiatorTier5::AttackRange() const { return PrevTierAs<GladiatorTier4>().AttackRange() + 3; }
float GladiatorTier5::AttackDamageBase() const {
  return PrevTierAs<GladiatorTier4>().AttackDamageBase() * 1.5f;
}
float GladiatorTier5::AttackDamagePerLevel() const {
  return PrevTierAs<GladiatorTier4>().AttackDamagePerLevel() * 1.5f;
}

void GladiatorTier1::Describe(Type<GladiatorTier1>& type) { type.Base<HeroData>(); }
// Later tiers name the first as their base, not the one before: the chain runs through PrevTierAs,
// not through inheritance.
void GladiatorTier2::Describe(Type<GladiatorTier2>& type) { type.Base<GladiatorTier1>(); }
void GladiatorTier3::Describe(Type<GladiatorTier3>& type) { type.Base<GladiatorTier1>(); }
void GladiatorTier4::Describe(Type<GladiatorTier4>& type) { type.Base<GladiatorTier1>(); }
void GladiatorTier5::Describe(Type<GladiatorTier5>& type) { type.Base<GladiatorTier1>(); }

}  // namespace tamsel
