// The Gladiator's five tiers as the data chains them: each stat follows from the tier before, and
// the summon values come from the tables of rarity row 0, offered a wave earlier from tier 3 on.

#include <string>

#include "heroes/gladiator/gladiator_tiers.h"
#include "platform/core/error.h"
#include "support/game_fixture.h"
#include "tier_checks.h"

namespace tamsel::testing {
namespace {

const GladiatorTier1& GladiatorTier(int n) { return TierAsset<GladiatorTier1>("gladiator", n); }

TEST_F(GameTest, GladiatorTiersFollowTheirTable) {
  struct Row {
    AttackRow attack;
    SummonRow summon;
  };
  const Row rows[] = {
      {{1.5f, 15, -14, -1.4f}, {1, 1, 30, 1}},
      {{1.5f, 15, -28, -2.8f}, {6, 1, 60, 1}},
      {{1.5f, 15, -49, -4.9f}, {17, 3, 120, 2}},
      {{1.4f, 15, -73.5f, -7.35f}, {29, 5, 240, 3}},
      {{1.3f, 18, -110.25f, -11.025f}, {41, 7, 360, 4}},
  };
  for (int n = 1; n <= 5; ++n) {
    const GladiatorTier1& tier = GladiatorTier(n);
    const Row& row = rows[n - 1];
    SCOPED_TRACE("tier " + std::to_string(n));
    ExpectAttack(tier, row.attack);
    ExpectSummonedAndChained(tier, GladiatorTier(1), "gladiator", n, 5, 0, row.summon);
  }
  EXPECT_TRUE(GladiatorTier(2).Categories()->Contains(Name("physical")));
}

TEST_F(GameTest, AGladiatorTierAfterTheWrongTierFailsToReadItsStats) {
  GladiatorTier4 fourth;
  fourth.assetName = Name("gladiator_4_misplaced");
  fourth.prevTier = HeroDataRef{Name("gladiator_1")};
  EXPECT_THROW(fourth.AttackDamageBase(), InvalidOperationError);
}

}  // namespace
}  // namespace tamsel::testing
