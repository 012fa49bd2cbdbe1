// The Cultist's five tiers and the fire elemental's four, as the data chains them: each stat
// follows from the tier before, and the summon values come from each type's rarity row with the
// type's own adjustments.

#include <string>
#include <vector>

#include "heroes/cultist/cultist_tiers.h"
#include "heroes/fire_elemental/fire_elemental_tiers.h"
#include "platform/core/error.h"
#include "support/game_fixture.h"
#include "tier_checks.h"

namespace tamsel::testing {
namespace {

// Expected values for one tier, shared by the cultist and fire elemental tables below. The rows
// are filled by position, so reordering these fields would silently move numbers into the wrong
// checks.
struct CultistRow {
  AttackRow attack;
  int wave, level;
  float cost;
  int items;
};

TEST_F(GameTest, CultistTiersFollowTheirTable) {
  // Two thirds of row 0's prices, and the last three tiers two waves early.
  const CultistRow rows[] = {{{1, 12, -23, -2.3f}, 1, 1, 20, 1},
                             {{1, 12, -46, -4.6f}, 6, 1, 40, 1},
                             {{1, 12, -80.5f, -8.05f}, 16, 3, 80, 2},
                             {{0.9f, 12, -120.75f, -12.075f}, 28, 5, 160, 3},
                             {{0.8f, 12, -181.125f, -18.1125f}, 40, 7, 240, 4}};
  // Tiers count from 1 and rows from 0, hence the n - 1 below. Damage multiplies along the chain:
  // -23 doubles to -46, times 1.75 is -80.5, and two steps of 1.5 give -120.75 and -181.125. The
  // last attack number is a tenth of the damage in each row.
  for (int n = 1; n <= 5; ++n) {
    const auto& tier = TierAsset<CultistTier1>("cultist", n);
    const CultistRow& row = rows[n - 1];
    SCOPED_TRACE("tier " + std::to_string(n));
    ExpectAttack(tier, row.attack);
    EXPECT_EQ(tier.SummonWaveNumber(), row.wave);
    EXPECT_EQ(tier.SummonElementLevel(), row.level);
    EXPECT_FLOAT_EQ(tier.SummonCost(), row.cost);
    EXPECT_EQ(tier.ItemLimit(), row.items);
    // The name key counts from 0, so cultist_1 expects heroName_cultist0.
    EXPECT_EQ(tier.NameKey(), "heroName_cultist" + std::to_string(n - 1));
    EXPECT_EQ(tier.RarityTier(), 0);
    EXPECT_TRUE(tier.MetaToClear().empty());
    // Compares addresses: the chain has to lead back to the very same tier 1 asset, not to an
    // equal copy.
    EXPECT_EQ(&tier.FirstTier(), &TierAsset<CultistTier1>("cultist", 1));
    // The last tier has no successor to dereference; its null link is checked after the loop.
    if (n < 5) {
      EXPECT_EQ(tier.NextTier()->PrevTier(), &tier);
    }
  }
  EXPECT_EQ(TierAsset<CultistTier1>("cultist", 5).NextTier(), nullptr);
}

TEST_F(GameTest, FireElementalTiersFollowTheirTable) {
  const CultistRow rows[] = {{{1.5f, 18, -25, -2.5f}, 1, 2, 40, 2},
                             {{1.4f, 18, -87.5f, -8.75f}, 24, 4, 240, 2},
                             {{1.3f, 18, -153.125f, -15.3125f}, 36, 6, 420, 3},
                             {{1.2f, 21, -229.6875f, -22.96875f}, 48, 8, 600, 4}};
  // Negative because it adds to a life change, like the damage itself.
  const float perKill[] = {-0.5f, -1, -3, -6};
  for (int n = 1; n <= 4; ++n) {
    const auto& tier = TierAsset<FireElementalTier1>("fire_elemental", n);
    const CultistRow& row = rows[n - 1];
    SCOPED_TRACE("tier " + std::to_string(n));
    ExpectAttack(tier, row.attack);
    EXPECT_FLOAT_EQ(tier.ConsumingFlamesDamagePerKill(), perKill[n - 1]);
    // The share of each kill's gain that is kept: at tier 1, three kills give -1.5, of which -0.75
    // is permanent.
    EXPECT_FLOAT_EQ(tier.ConsumingFlamesPermanentPercentage(), 0.5f);
    EXPECT_EQ(tier.SummonWaveNumber(), row.wave);
    EXPECT_EQ(tier.SummonElementLevel(), row.level);
    EXPECT_FLOAT_EQ(tier.SummonCost(), row.cost);
    EXPECT_EQ(tier.ItemLimit(), row.items);
    EXPECT_EQ(tier.NameKey(), "heroName_fireElemental" + std::to_string(n - 1));
    EXPECT_EQ(tier.RarityTier(), 1);
    // The whole list is compared, so adding the permanent damage key here would fail the test.
    EXPECT_EQ(tier.MetaToClear(), std::vector<Name>{Name("consumingFlamesTemporaryDamage")});
    if (n < 4) {
      EXPECT_EQ(tier.NextTier()->PrevTier(), &tier);
    }
  }
  EXPECT_EQ(TierAsset<FireElementalTier1>("fire_elemental", 4).NextTier(), nullptr);
}

TEST_F(GameTest, ATierAfterTheWrongTierFailsToReadItsStats) {
  CultistTier3 cultist;
  cultist.assetName = Name("cultist_3_misplaced");
  cultist.prevTier = HeroDataRef{Name("cultist_1")};
  // Setting the wrong predecessor is accepted; the error comes only when a stat derived from it is
  // read.
  EXPECT_THROW(cultist.AttackDamageBase(), InvalidOperationError);
  FireElementalTier4 elemental;
  elemental.assetName = Name("fire_elemental_4_misplaced");
  // A third tier, so the number fits, but of another hero: the predecessor's type has to match
  // too.
  elemental.prevTier = HeroDataRef{Name("cultist_3")};
  EXPECT_THROW(elemental.AttackRange(), InvalidOperationError);
  // A constant of the tier needs no chain.
  EXPECT_FLOAT_EQ(elemental.ConsumingFlamesDamagePerKill(), -6);
}

}  // namespace
}  // namespace tamsel::testing
