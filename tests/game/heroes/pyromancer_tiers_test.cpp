// The Pyromancer's four tiers as the data chains them: each stat follows from the tier before, and
// the summon values come from the tables of rarity row 1.

#include <string>

#include "heroes/pyromancer/pyromancer_tiers.h"
#include "platform/core/error.h"
#include "support/game_fixture.h"

namespace tamsel::testing {
namespace {

class PyromancerTiersTest : public GameTest {};

const PyromancerTier1& Tier(int n) {
  return dynamic_cast<const PyromancerTier1&>(
      HeroDataRef{Name("pyromancer_" + std::to_string(n))}.Get());
}

TEST_F(PyromancerTiersTest, StatsFollowTheirTable) {
  struct Row {
    float cooldown, range, damage, damagePerLevel, radius, fervorPerLevel;
  };
  // The second tier doubles and then takes three quarters more; cooldown and range never change.
  const Row rows[] = {
      {3, 21, -26, -2.6f, 3, 0.02f},
      {3, 21, -91, -9.1f, 3, 0.02f},
      {3, 21, -159.25f, -15.925f, 4, 0.02f},
      {3, 21, -238.875f, -23.8875f, 5, 0.025f},
  };
  for (int n = 1; n <= 4; ++n) {
    const PyromancerTier1& tier = Tier(n);
    const Row& row = rows[n - 1];
    SCOPED_TRACE("tier " + std::to_string(n));
    EXPECT_FLOAT_EQ(tier.AttackCooldown(), row.cooldown);
    EXPECT_FLOAT_EQ(tier.AttackRange(), row.range);
    EXPECT_FLOAT_EQ(tier.AttackDamageBase(), row.damage);
    EXPECT_FLOAT_EQ(tier.AttackDamagePerLevel(), row.damagePerLevel);
    EXPECT_FLOAT_EQ(tier.AttackAoERadius(), row.radius);
    EXPECT_FLOAT_EQ(tier.FervorCooldownRatePerLevel(), row.fervorPerLevel);
  }
}

TEST_F(PyromancerTiersTest, ReadTheirNamesAndRareSummonValuesAndLinkBothWays) {
  struct Row {
    int wave, level;
    float cost;
    int items;
  };
  const Row rows[] = {{1, 2, 40, 2}, {24, 4, 240, 2}, {36, 6, 420, 3}, {48, 8, 600, 4}};
  for (int n = 1; n <= 4; ++n) {
    const PyromancerTier1& tier = Tier(n);
    SCOPED_TRACE("tier " + std::to_string(n));
    EXPECT_EQ(tier.NameKey(), "heroName_pyromancer" + std::to_string(n - 1));
    EXPECT_EQ(tier.UpgradeTier(), n - 1);
    EXPECT_EQ(tier.RarityTier(), 1);
    EXPECT_EQ(tier.SummonWaveNumber(), rows[n - 1].wave);
    EXPECT_EQ(tier.SummonElementLevel(), rows[n - 1].level);
    EXPECT_FLOAT_EQ(tier.SummonCost(), rows[n - 1].cost);
    EXPECT_FLOAT_EQ(tier.SummonPopulationCost(), 2);
    EXPECT_EQ(tier.ItemLimit(), rows[n - 1].items);
    EXPECT_EQ(tier.GetElement().assetName, Name("Fire"));
    EXPECT_EQ(&tier.FirstTier(), &Tier(1));
    if (n < 4) {
      EXPECT_EQ(tier.NextTier()->PrevTier(), &tier);
    }
  }
  EXPECT_EQ(Tier(4).NextTier(), nullptr);
  CategorySetPtr categories = Tier(2).Categories();
  EXPECT_EQ(categories->Names(), (std::vector<Name>{Name("spell"), Name("fire")}));
  categories->Add(Name("physical"));
  EXPECT_FALSE(Tier(2).Categories()->Contains(Name("physical")));
}

TEST_F(PyromancerTiersTest, ATierAfterTheWrongTierFailsToReadItsStats) {
  PyromancerTier4 fourth;
  fourth.assetName = Name("pyromancer_4_misplaced");
  fourth.prevTier = HeroDataRef{Name("pyromancer_2")};
  EXPECT_THROW(fourth.AttackAoERadius(), InvalidOperationError);
}

}  // namespace
}  // namespace tamsel::testing
