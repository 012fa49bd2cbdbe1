// The Berserker: its five tiers as the data chains them, and a first-tier Berserker on its base
// throwing at a monster that stands still, with and without going berserk.

#include <cmath>
#include <string>
#include <vector>

#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/controller/tamsel_game_controller.h"
#include "heroes/berserker/berserker.h"
#include "heroes/berserker/berserker_tiers.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "tier_checks.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {
namespace {

const BerserkerTier1& BerserkerTier(int n) { return TierAsset<BerserkerTier1>("berserker", n); }

TEST_F(GameTest, BerserkerTiersFollowTheirTable) {
  struct Row {
    AttackRow attack;
    float chance, duration;
    int wave;
  };
  const Row rows[] = {
      {{2, 18, -32, -4.8f}, 0.175f, 3.5f, 1},
      {{2, 18, -64, -9.6f}, 0.1875f, 3.5f, 7},
      {{2, 18, -112, -16.8f}, 0.2f, 3.5f, 19},
      {{1.9f, 18, -168, -25.2f}, 0.2125f, 4.5f, 31},
      // The last tier keeps the fourth tier's duration.
      {{1.8f, 18, -252, -37.8f}, 0.225f, 4.5f, 43},
  };
  for (int n = 1; n <= 5; ++n) {
    const BerserkerTier1& tier = BerserkerTier(n);
    const Row& row = rows[n - 1];
    SCOPED_TRACE("tier " + std::to_string(n));
    ExpectAttack(tier, row.attack);
    EXPECT_FLOAT_EQ(tier.BerserkChance(), row.chance);
    EXPECT_FLOAT_EQ(tier.BerserkDuration(), row.duration);
    EXPECT_FLOAT_EQ(tier.BerserkCooldownRateBase(), 0.76f);
    EXPECT_FLOAT_EQ(tier.BerserkCooldownRatePerLevel(), 0.01f);
    EXPECT_FLOAT_EQ(tier.BerserkCriticalChanceBase(), 0.16f);
    EXPECT_FLOAT_EQ(tier.BerserkCriticalChancePerLevel(), 0.01f);
    EXPECT_EQ(tier.SummonWaveNumber(), row.wave);
    EXPECT_EQ(tier.NameKey(), "heroName_berserker" + std::to_string(n - 1));
    EXPECT_EQ(&tier.FirstTier(), &BerserkerTier(1));
    if (n < 5) {
      EXPECT_EQ(tier.NextTier()->PrevTier(), &tier);
    }
  }
  EXPECT_EQ(BerserkerTier(5).NextTier(), nullptr);
}

class BerserkerTest : public UnitTest {
 protected:
  void BuildRun() {
    UnitTest::BuildRun();
    controller->particles[Name("firePuff")] = TemplateRef{Name("effects/fire_burst")};
  }
  /// A first-tier Berserker at the origin that never lands a critical hit and goes berserk with
  /// every throw or never.
  Berserker& AddBerserker(bool alwaysBerserk) {
    Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
    Object& tier = Instantiate(Resources::Template("heroes/berserker_1"), &base);
    Berserker& berserker = *tier.GetComponent<Berserker>();
    AddStat(berserker.HM(), "criticalChance+", -2);
    AddStat(berserker.HM(), "triggerFrequency%", alwaysBerserk ? 100.0f : -2.0f);
    return berserker;
  }
  /// Steps `seconds` and returns the times at which the monster lost life, checking each loss.
  std::vector<float> Hits(const MemberPtr& monster, float seconds, float damage) {
    std::vector<float> times;
    float life = Resource(monster, "life");
    for (int i = 0; i < static_cast<int>(std::lround(seconds / FightFrame)); ++i) {
      Step(1, FightFrame);
      float now = Resource(monster, "life");
      if (now != life) {
        EXPECT_NEAR(now - life, damage, 0.01f) << "at " << Time::Now();
        times.push_back(static_cast<float>(Time::Now()));
      }
      life = now;
    }
    return times;
  }
  /// The hero's cooldown rate: 1, or 1.76 while berserk at level 0.
  static float CooldownRate(Berserker& berserker) {
    return berserker.HM()->Ivs().Get(Name("cooldownRate%"), berserker.HM()->categories);
  }
};

TEST_F(BerserkerTest, ThrowsEveryCooldownWhenItNeverGoesBerserk) {
  BuildRun();
  MemberPtr monster = AddMonster(Vec3(0, 0, 10), 10000);
  Berserker& berserker = AddBerserker(false);
  std::vector<float> hits = Hits(monster, 9, -32);
  ASSERT_GE(hits.size(), 4u);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 2, 0.05) << i;
  EXPECT_FLOAT_EQ(CooldownRate(berserker), 1);
}

TEST_F(BerserkerTest, GoingBerserkSpeedsItsAttacksAtOnce) {
  BuildRun();
  MemberPtr monster = AddMonster(Vec3(0, 0, 10), 10000);
  Berserker& berserker = AddBerserker(true);
  // Every throw procs; each proc while the buff runs only extends it, so its bonus counts once.
  std::vector<float> hits = Hits(monster, 8, -32);
  ASSERT_GE(hits.size(), 5u);
  EXPECT_FLOAT_EQ(CooldownRate(berserker), 1.76f);
  // A cooldown rate of 1 + 0.76: the cooldown the first attack started is already cut.
  const float fast = 2 / 1.76f;
  for (size_t i = 2; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], fast, 0.06) << i;
  EXPECT_LT(hits[1] - hits[0], 2 - 0.3f);

  // An immunity to buffs ends the buff and with it the faster rate.
  OSetMeta::Do(berserker.HM(), Name("immune_buff"), Any(true));
  Step(1, FightFrame);
  EXPECT_FLOAT_EQ(CooldownRate(berserker), 1);
  std::vector<float> slow = Hits(monster, 7, -32);
  ASSERT_GE(slow.size(), 3u);
  for (size_t i = 2; i < slow.size(); ++i) EXPECT_NEAR(slow[i] - slow[i - 1], 2, 0.06) << i;
}

TEST_F(BerserkerTest, ItsDamageAndBerserkBonusesFollowItsLevel) {
  struct Case {
    int level;
    float damage, cooldownRate, criticalChance;
  };
  BuildRun();
  Berserker& berserker = AddBerserker(false);
  for (const Case& c : {Case{3, -32 - 4.8f * 3, 0.79f, 0.19f}, Case{0, -32, 0.76f, 0.16f}}) {
    OSetMeta::Do(berserker.HM(), Name("level"), Any(c.level));
    EXPECT_FLOAT_EQ(berserker.Damage->Value(), c.damage) << c.level;
    EXPECT_FLOAT_EQ(berserker.BerserkCooldownRate->Value(), c.cooldownRate) << c.level;
    EXPECT_FLOAT_EQ(berserker.BerserkCriticalChance->Value(), c.criticalChance) << c.level;
  }
}

}  // namespace
}  // namespace tamsel::testing
