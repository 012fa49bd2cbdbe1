/*
 * Works out the fire elemental's categories and the stats of its later tiers, each from the tier
 * before it. A change to a first-tier number therefore reaches all four tiers. The damage gained
 * per kill stands apart from this chain, as each tier states its own constant.
 */
#include "heroes/fire_elemental/fire_elemental_tiers.h"

#include "platform/core/error.h"

namespace tamsel {

CategorySetPtr FireElementalTier1::Categories() const {
  return std::make_shared<CategorySet>(CategorySet{Name("physical"), Name("fire")});
}

// Each tier takes a tenth of a second off: 1.5, 1.4, 1.3, 1.2.
float FireElementalTier2::AttackCooldown() const {
  return PrevTierAs<FireElementalTier1>().AttackCooldown() - 0.1f;
}
// The first step is the largest, 3.5 times in all: -25 doubles to -50 and becomes -87.5. The next
// two tiers reach -153.125 and -229.6875.
float FireElementalTier2::AttackDamageBase() const {
  float prev = PrevTierAs<FireElementalTier1>().AttackDamageBase();
  return (prev + prev) * 1.75f;
}
// Uses the base's factor, so growth stays a tenth of the base: -2.5 becomes -8.75.
float FireElementalTier2::AttackDamagePerLevel() const {
  float prev = PrevTierAs<FireElementalTier1>().AttackDamagePerLevel();
  return (prev + prev) * 1.75f;
}

float FireElementalTier3::AttackCooldown() const {
  return PrevTierAs<FireElementalTier2>().AttackCooldown() - 0.1f;
}
float FireElementalTier3::AttackDamageBase() const {
  return PrevTierAs<FireElementalTier2>().AttackDamageBase() * 1.75f;
}
float FireElementalTier3::AttackDamagePerLevel() const {
  return PrevTierAs<FireElementalTier2>().AttackDamagePerLevel() * 1.75f;
}

float FireElementalTier4::AttackCooldown() const {
  return PrevTierAs<FireElementalTier3>().AttackCooldown() - 0.1f;
}
// The other tiers keep the first tier's range of 18, so this one alone reaches 21.
float FireElementalTier4::AttackRange() const {
  return PrevTierAs<FireElementalTier3>().AttackRange() + 3;
}
float FireElementalTier4::AttackDamageBase() const {
  return PrevTierAs<FireElementalTier3>().AttackDamageBase() * 1.5f;
}
float FireElementalTier4::AttackDamagePerLevel() const {
  return PrevTierAs<FireElementalTier3>().AttackDamagePerLevel() * 1.5f;
}

void FireElementalTier1::Describe(Type<FireElementalTier1>& type) { type.Base<HeroData>(); }
void FireElementalTier2::Describe(Type<FireElementalTier2>& type) {
  type.Base<FireElementalTier1>();
}
void FireElementalTier3::Describe(Type<FireElementalTier3>& type) {
  type.Base<FireElementalTier1>();
}
void FireElementalTier4::Describe(Type<FireElementalTier4>& type) {
  type.Base<FireElementalTier1>();
}

}  // namespace tamsel
