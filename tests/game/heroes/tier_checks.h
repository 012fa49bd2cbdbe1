#pragma once

// What the tier tests of the hero types check alike: a tier read by its asset name, and the
// summon values, name and links of each tier in its type's chain.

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
