// The Gladiator's five tiers as the data chains them: each stat follows from the tier before, and
// the summon values come from the tables of rarity row 0, offered a wave earlier from tier 3 on.

#include <string>

#include "heroes/gladiator/gladiator_tiers.h"
#include "platform/core/error.h"
#include "support/game_fixture.h"

namespace tamsel::testing {
namespace {

const GladiatorTier1& Tier(int n) {
  return dynamic_cast<const GladiatorTier1&>(
      HeroDataRef{Name("gladiator_" + std::to_string(n))}.Get());
}

TEST_F(GameTest, GladiatorTiersFollowTheirTable) {
  struct Row {
    float cooldown, range, damage, damagePerLevel;
    int wave, level;
    float cost;
    int items;
  };
  const Row rows[] = {
      {1.5f, 15, -14, -1.4f, 1, 1, 30, 1},           {1.5f, 15, -28, -2.8f, 6, 1, 60, 1},
      {1.5f, 15, -49, -4.9f, 17, 3, 120, 2},         {1.4f, 15, -73.5f, -7.35f, 29, 5, 240, 3},
      {1.3f, 18, -110.25f, -11.025f, 41, 7, 360, 4},
  };
  for (int n = 1; n <= 5; ++n) {
    const GladiatorTier1& tier = Tier(n);
    const Row& row = rows[n - 1];
    SCOPED_TRACE("tier " + std::to_string(n));
    EXPECT_FLOAT_EQ(tier.AttackCooldown(), row.cooldown);
    EXPECT_FLOAT_EQ(tier.AttackRange(), row.range);
    EXPECT_FLOAT_EQ(tier.AttackDamageBase(), row.damage);
    EXPECT_FLOAT_EQ(tier.AttackDamagePerLevel(), row.damagePerLevel);
    EXPECT_EQ(tier.NameKey(), "heroName_gladiator" + std::to_string(n - 1));
    EXPECT_EQ(tier.UpgradeTier(), n - 1);
    EXPECT_EQ(tier.RarityTier(), 0);
    EXPECT_EQ(tier.SummonWaveNumber(), row.wave);
    EXPECT_EQ(tier.SummonElementLevel(), row.level);
    EXPECT_FLOAT_EQ(tier.SummonCost(), row.cost);
    EXPECT_FLOAT_EQ(tier.SummonPopulationCost(), 2);
    EXPECT_EQ(tier.ItemLimit(), row.items);
    EXPECT_EQ(tier.GetElement().assetName, Name("Fire"));
    EXPECT_EQ(&tier.FirstTier(), &Tier(1));
    if (n < 5) {
      EXPECT_EQ(tier.NextTier()->PrevTier(), &tier);
    }
  }
  EXPECT_EQ(Tier(5).NextTier(), nullptr);
  EXPECT_TRUE(Tier(2).Categories()->Contains(Name("physical")));
}

TEST_F(GameTest, AGladiatorTierAfterTheWrongTierFailsToReadItsStats) {
  GladiatorTier4 fourth;
  fourth.assetName = Name("gladiator_4_misplaced");
  fourth.prevTier = HeroDataRef{Name("gladiator_1")};
  EXPECT_THROW(fourth.AttackDamageBase(), InvalidOperationError);
}

}  // namespace
}  // namespace tamsel::testing
