/*
 * Works out the cultist's categories, price and tier stats. The later tiers' damage is a multiple
 * of the previous tier's, so changing the first tier's base moves the whole chain. In C++ the
 * tiers all derive directly from CultistTier1, so a stat that a tier leaves out comes from there
 * and not from the tier before it.
 */
#include "heroes/cultist/cultist_tiers.h"

#include <cmath>

#include "platform/core/error.h"

namespace tamsel {

CategorySetPtr CultistTier1::Categories() const {
  return std::make_shared<CategorySet>(CategorySet{Name("physical"), Name("fire")});
}

// A table price of 100 gives 66.666, which becomes 67.
float CultistTier1::SummonCost() const {
  // Two thirds of the table's price, a half going to the even neighbour.
  return std::nearbyint(HeroData::SummonCost() * 0.66666f);
}

// The chain of bases starts at -23 and runs -46, -80.5, -120.75, -181.125.
float CultistTier2::AttackDamageBase() const {
  float prev = PrevTierAs<CultistTier1>().AttackDamageBase();
  return prev + prev;
}
// Growth takes the same factor as the base, so it stays a tenth of it: -2.3 becomes -4.6.
float CultistTier2::AttackDamagePerLevel() const {
  float prev = PrevTierAs<CultistTier1>().AttackDamagePerLevel();
  return prev + prev;
}

float CultistTier3::AttackDamageBase() const {
  return PrevTierAs<CultistTier2>().AttackDamageBase() * 1.75f;
}
float CultistTier3::AttackDamagePerLevel() const {
  return PrevTierAs<CultistTier2>().AttackDamagePerLevel() * 1.75f;
}

// The third tier still has the first tier's cooldown of 1, so this gives 0.9 and the fifth tier
// 0.8.
float CultistTier4::AttackCooldown() const {
  return PrevTierAs<CultistTier3>().AttackCooldown() - 0.1f;
}
float CultistTier4::AttackDamageBase() const {
  return PrevTierAs<CultistTier3>().AttackDamageBase() * 1.5f;
}
float CultistTier4::AttackDamagePerLevel() const {
  return PrevTierAs<CultistTier3>().AttackDamagePerLevel() * 1.5f;
}

float CultistTier5::AttackCooldown() const {
  return PrevTierAs<CultistTier4>().AttackCooldown() - 0.1f;
}
float CultistTier5::AttackDamageBase() const {
  return PrevTierAs<CultistTier4>().AttackDamageBase() * 1.5f;
}
float CultistTier5::AttackDamagePerLevel() const {
  return PrevTierAs<CultistTier4>().AttackDamagePerLevel() * 1.5f;
}

void CultistTier1::Describe(Type<CultistTier1>& type) { type.Base<HeroData>(); }
void CultistTier2::Describe(Type<CultistTier2>& type) { type.Base<CultistTier1>(); }
void CultistTier3::Describe(Type<CultistTier3>& type) { type.Base<CultistTier1>(); }
void CultistTier4::Describe(Type<CultistTier4>& type) { type.Base<CultistTier1>(); }
void CultistTier5::Describe(Type<CultistTier5>& type) { type.Base<CultistTier1>(); }

}  // namespace tamsel
