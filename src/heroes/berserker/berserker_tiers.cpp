/*
 * Computes the Berserker's later tiers as a chain, each override taking the same stat from the
 * tier before and multiplying it or adding a step. The classes all derive from the first tier, so
 * a stat left without an override returns to the first tier's value, not to the predecessor's.
 */
#include "heroes/berserker/berserker_tiers.h"

#include "platform/core/error.h"

namespace tamsel {

CategorySetPtr BerserkerTier1::Categories() const {
  return std::make_shared<CategorySet>(CategorySet{Name("physical"), Name("fire")});
}

namespace {
// Added once per tier, so the chance runs 0.175, 0.1875, 0.2, 0.2125 and 0.225.
constexpr float kChanceStep = 0.0125f;
}

// Each row: the rule that turns the tier before into this one.
float BerserkerTier2::AttackDamageBase() const {
  return PrevTierAs<BerserkerTier1>().AttackDamageBase() * 2;
}
// The same factor as for the base keeps the growth at 15% of it: -9.6 per level on -64 here.
float BerserkerTier2::AttackDamagePerLevel() const {
  return PrevTierAs<BerserkerTier1>().AttackDamagePerLevel() * 2;
}
float BerserkerTier2::BerserkChance() const {
  return PrevTierAs<BerserkerTier1>().BerserkChance() + kChanceStep;
}

float BerserkerTier3::AttackDamageBase() const {
  return PrevTierAs<BerserkerTier2>().AttackDamageBase() * 1.75f;
}
float BerserkerTier3::AttackDamagePerLevel() const {
  return PrevTierAs<BerserkerTier2>().AttackDamagePerLevel() * 1.75f;
}
float BerserkerTier3::BerserkChance() const {
  return PrevTierAs<BerserkerTier2>().BerserkChance() + kChanceStep;
}

// The first three tiers share the 2 s cooldown, so this gives 1.9 s and the fifth tier 1.8 s.
float BerserkerTier4::AttackCooldown() const {
  return PrevTierAs<BerserkerTier3>().AttackCooldown() - 0.1f;
}
float BerserkerTier4::AttackDamageBase() const {
  return PrevTierAs<BerserkerTier3>().AttackDamageBase() * 1.5f;
}
float BerserkerTier4::AttackDamagePerLevel() const {
  return PrevTierAs<BerserkerTier3>().AttackDamagePerLevel() * 1.5f;
}
float BerserkerTier4::BerserkChance() const {
  return PrevTierAs<BerserkerTier3>().BerserkChance() + kChanceStep;
}
float BerserkerTier4::BerserkDuration() const {
  return PrevTierAs<BerserkerTier3>().BerserkDuration() + 1;
}

float BerserkerTier5::AttackCooldown() const {
  return PrevTierAs<BerserkerTier4>().AttackCooldown() - 0.1f;
}
float BerserkerTier5::AttackDamageBase() const {
  return PrevTierAs<BerserkerTier4>().AttackDamageBase() * 1.5f;
}
float BerserkerTier5::AttackDamagePerLevel() const {
  return PrevTierAs<BerserkerTier4>().AttackDamagePerLevel() * 1.5f;
}
float BerserkerTier5::BerserkChance() const {
  return PrevTierAs<BerserkerTier4>().BerserkChance() + kChanceStep;
}
// Needed although it changes nothing: without it the duration would drop from the fourth tier's
// 4.5 s to the first tier's 3.5 s.
float BerserkerTier5::BerserkDuration() const {
  return PrevTierAs<BerserkerTier4>().BerserkDuration();
}

void BerserkerTier1::Describe(Type<BerserkerTier1>& type) { type.Base<HeroData>(); }
void BerserkerTier2::Describe(Type<BerserkerTier2>& type) { type.Base<BerserkerTier1>(); }
void BerserkerTier3::Describe(Type<BerserkerTier3>& type) { type.Base<BerserkerTier1>(); }
void BerserkerTier4::Describe(Type<BerserkerTier4>& type) { type.Base<BerserkerTier1>(); }
void BerserkerTier5::Describe(Type<BerserkerTier5>& type) { type.Base<BerserkerTier1>(); }

}  // namespace tamsel
