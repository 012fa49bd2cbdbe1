// The Pyromancer's four tiers as the data chains them: each stat follows from the tier before, and
// the summon values come from the tables of rarity row 1.

#include <string>

#include "heroes/pyromancer/pyromancer_tiers.h"
#include "platform/core/error.h"
#include "support/game_fixture.h"
#include "tier_checks.h"

namespace tamsel::testing {
namespace {

class PyromancerTiersTest : public GameTest {};

const PyromancerTier1& PyromancerTier(int n) { return TierAsset<PyromancerTier1>("pyromancer", n); }

TEST_F(PyromancerTiersTest, StatsFollowTheirTable) {
  struct Row {
    AttackRow attack;
    float radius, fervorPerLevel;
  };
  // The second tier doubles and then takes three quarters more; cooldown and range never change.
  const Row rows[] = {
      {{3, 21, -26, -2.6f}, 3, 0.02f},
      {{3, 21, -91, -9.1f}, 3, 0.02f},
      {{3, 21, -159.25f, -15.925f}, 4, 0.02f},
      {{3, 21, -238.875f, -23.8875f}, 5, 0.025f},
  };
  for (int n = 1; n <= 4; ++n) {
    const PyromancerTier1& tier = PyromancerTier(n);
    const Row& row = rows[n - 1];
    SCOPED_TRACE("tier " + std::to_string(n));
    ExpectAttack(tier, row.attack);
    EXPECT_FLOAT_EQ(tier.AttackAoERadius(), row.radius);
    EXPECT_FLOAT_EQ(tier.FervorCooldownRatePerLevel(), row.fervorPerLevel);
  }
}

TEST_F(PyromancerTiersTest, ReadTheirNamesAndRareSummonValuesAndLinkBothWays) {
  const SummonRow rows[] = {{1, 2, 40, 2}, {24, 4, 240, 2}, {36, 6, 420, 3}, {48, 8, 600, 4}};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("tier " + std::to_string(n));
    ExpectSummonedAndChained(PyromancerTier(n), PyromancerTier(1), "pyromancer", n, 4, 1,
                             rows[n - 1]);
  }
  CategorySetPtr categories = PyromancerTier(2).Categories();
  EXPECT_EQ(categories->Names(), (std::vector<Name>{Name("spell"), Name("fire")}));
  categories->Add(Name("physical"));
  EXPECT_FALSE(PyromancerTier(2).Categories()->Contains(Name("physical")));
}

TEST_F(PyromancerTiersTest, ATierAfterTheWrongTierFailsToReadItsStats) {
  PyromancerTier4 fourth;
  fourth.assetName = Name("pyromancer_4_misplaced");
  fourth.prevTier = HeroDataRef{Name("pyromancer_2")};
  EXPECT_THROW(fourth.AttackAoERadius(), InvalidOperationError);
}

}  // namespace
}  // namespace tamsel::testing
