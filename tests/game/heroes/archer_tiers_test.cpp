// The Archer's five tiers as the data chains them: each stat follows from the tier before, and
// the summon values come from the tables of rarity row 0.

#include <string>

#include "heroes/archer/archer_tiers.h"
#include "platform/core/error.h"
#include "support/game_fixture.h"
#include "tier_checks.h"

namespace tamsel::testing {
namespace {

const ArcherTier1& ArcherTier(int n) { return TierAsset<ArcherTier1>("archer", n); }

TEST_F(GameTest, ArcherTiersFollowTheirTable) {
  struct Row {
    AttackRow attack;
    float burnTotal, burnDuration, tickInterval, tickBase, tickPerLevel;
  };
  const Row rows[] = {
      {{2, 30, -18, -1.8f}, -18, 3, 0.5f, -3, -0.3f},
      {{2, 30, -36, -3.6f}, -36, 3, 0.5f, -6, -0.6f},
      {{2, 30, -63, -6.3f}, -108, 3, 0.5f, -18, -1.8f},
      {{1.9f, 30, -94.5f, -9.45f}, -432, 4, 0.5f, -54, -5.4f},
      // The last tier's tick per level is four times the tier before, not a tenth of its own base.
      {{1.8f, 30, -141.75f, -14.175f}, -1728, 5, 0.5f, -172.8f, -21.6f},
  };
  for (int n = 1; n <= 5; ++n) {
    const ArcherTier1& tier = ArcherTier(n);
    const Row& row = rows[n - 1];
    SCOPED_TRACE("tier " + std::to_string(n));
    ExpectAttack(tier, row.attack);
    EXPECT_FLOAT_EQ(tier.BurnTotalDamage(), row.burnTotal);
    EXPECT_FLOAT_EQ(tier.BurnDuration(), row.burnDuration);
    EXPECT_FLOAT_EQ(tier.BurnTickInterval(), row.tickInterval);
    EXPECT_FLOAT_EQ(tier.BurnTickDamageBase(), row.tickBase);
    EXPECT_FLOAT_EQ(tier.BurnTickDamagePerLevel(), row.tickPerLevel);
  }
}

TEST_F(GameTest, ArcherTiersReadTheirNamesAndSummonValuesAndLinkBothWays) {
  const SummonRow rows[] = {
      {1, 1, 30, 1}, {6, 1, 60, 1}, {18, 3, 120, 2}, {30, 5, 240, 3}, {42, 7, 360, 4}};
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("tier " + std::to_string(n));
    ExpectSummonedAndChained(ArcherTier(n), ArcherTier(1), "archer", n, 5, 0, rows[n - 1]);
  }
  CategorySetPtr categories = ArcherTier(3).Categories();
  EXPECT_EQ(categories->Names(), (std::vector<Name>{Name("physical"), Name("fire")}));
  categories->Add(Name("spell"));
  EXPECT_FALSE(ArcherTier(3).Categories()->Contains(Name("spell")));
}

TEST_F(GameTest, AnArcherTierAfterTheWrongTierFailsToReadItsStats) {
  ArcherTier3 third;
  third.assetName = Name("archer_3_misplaced");
  third.prevTier = HeroDataRef{Name("archer_1")};
  EXPECT_THROW(third.AttackDamageBase(), InvalidOperationError);
  third.prevTier = HeroDataRef{};
  EXPECT_THROW(third.BurnTotalDamage(), InvalidOperationError);
  EXPECT_FLOAT_EQ(third.AttackRange(), 30);  // a stat the tier keeps needs no chain
}

}  // namespace
}  // namespace tamsel::testing
