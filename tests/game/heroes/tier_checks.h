#pragma once

// What the tier tests of the hero types check alike: a tier read by its asset name, its attack,
// and the summon values, name and links of each tier in its type's chain.

#include <gtest/gtest.h>

#include <string>

#include "game/units/hero_data.h"
#include "platform/core/name.h"

namespace tamsel::testing {

/// Tier `n` of the hero type `type` ("archer" gives "archer_1" for 1), as its first tier's class.
template <class Tier>
const Tier& TierAsset(const std::string& type, int n) {
  return dynamic_cast<const Tier&>(HeroDataRef{Name(type + "_" + std::to_string(n))}.Get());
}

/// One attack of a tier: its cooldown and reach, and its damage at level 0 and per level.
struct AttackRow {
  float cooldown, range, damage, damagePerLevel;
};

template <class Tier>
void ExpectAttack(const Tier& tier, const AttackRow& row) {
  EXPECT_FLOAT_EQ(tier.AttackCooldown(), row.cooldown);
  EXPECT_FLOAT_EQ(tier.AttackRange(), row.range);
  EXPECT_FLOAT_EQ(tier.AttackDamageBase(), row.damage);
  EXPECT_FLOAT_EQ(tier.AttackDamagePerLevel(), row.damagePerLevel);
}

/// Where a tier stands in the summon tables: its first wave and Fire level, its price and how
/// many items it carries.
struct SummonRow {
  int wave, level;
  float cost;
  int items;
};

/// Tier `n` of the `count` tiers of a Fire hero type of `rarity`, whose first tier is `first`:
/// its name key ("heroName_" `key` and the upgrade), its summon values at two population, and its
/// links to the first tier and both ways to the next.
inline void ExpectSummonedAndChained(const HeroData& tier, const HeroData& first,
                                     const std::string& key, int n, int count, int rarity,
                                     const SummonRow& row) {
  EXPECT_EQ(tier.NameKey(), "heroName_" + key + std::to_string(n - 1));
  EXPECT_EQ(tier.UpgradeTier(), n - 1);
  EXPECT_EQ(tier.RarityTier(), rarity);
  EXPECT_EQ(tier.SummonWaveNumber(), row.wave);
  EXPECT_EQ(tier.SummonElementLevel(), row.level);
  EXPECT_FLOAT_EQ(tier.SummonCost(), row.cost);
  EXPECT_FLOAT_EQ(tier.SummonPopulationCost(), 2);
  EXPECT_EQ(tier.ItemLimit(), row.items);
  EXPECT_EQ(tier.GetElement().assetName, Name("Fire"));
  EXPECT_EQ(&tier.FirstTier(), &first);
  if (n < count) {
    EXPECT_EQ(tier.NextTier()->PrevTier(), &tier);
  } else {
    EXPECT_EQ(tier.NextTier(), nullptr);
  }
}

}  // namespace tamsel::testing
