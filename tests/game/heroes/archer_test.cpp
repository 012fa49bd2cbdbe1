// An Archer of the first tier on its base, shooting a monster that stands still: when its arrows
// leave and land, what they take, how far it reaches, and the burn each landed arrow leaves.

#include <cmath>
#include <vector>

#include "framework/outcomes/o_set_meta.h"
#include "heroes/archer/archer.h"
#include "thrower_fixture.h"

namespace tamsel::testing {
namespace {

class ArcherTest : public ThrowerTest {
 protected:
  /// The run, with the particle effects an archer's hits name.
  void BuildRun() {
    ThrowerTest::BuildRun();
    controller->particles[Name("fireWithLightTrail")] =
        TemplateRef{Name("effects/fire_with_light_trail")};
  }
  /// A first-tier Archer at the origin that never lands a critical hit.
  Archer& AddArcher() { return AddThrower<Archer>("heroes/archer_1"); }
  /// The times of the changes that hold `amount`: alone, or with the other kind in the same
  /// frame (an arrow of 18 and a tick of 3 together take 21).
  static std::vector<float> TimesOf(const std::vector<Change>& changes, float amount) {
    std::vector<float> times;
    for (const Change& c : changes) {
      if (std::fabs(c.amount - amount) < 0.01f || std::fabs(c.amount + 21) < 0.01f) {
        times.push_back(c.time);
      }
    }
    return times;
  }
};

TEST_F(ArcherTest, ShootsEveryCooldownAndEachArrowLeavesABurn) {
  BuildRun();
  MemberPtr monster = AddMonster(Vec3(0, 0, 10), 1000);
  Archer& archer = AddArcher();
  EXPECT_FLOAT_EQ(archer.Damage->Value(), -18);
  EXPECT_FLOAT_EQ(archer.BurnTickDamage->Value(), -3);

  std::vector<Change> changes = Watch(monster, 7);
  std::vector<float> arrows = TimesOf(changes, -18), ticks = TimesOf(changes, -3);
  ASSERT_GE(arrows.size(), 3u);
  for (size_t i = 1; i < arrows.size(); ++i) EXPECT_NEAR(arrows[i] - arrows[i - 1], 2, 0.05);
  // The burn ticks from half a second after the first arrow, every half second, and each arrow
  // restarts it, so it never lapses while the arrows keep coming.
  ASSERT_GE(ticks.size(), 8u);
  EXPECT_NEAR(ticks[0] - arrows[0], 0.5, 0.05);
  for (size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 0.5, 0.05);
  for (const Change& c : changes) {
    EXPECT_TRUE(std::fabs(c.amount + 18) < 0.01f || std::fabs(c.amount + 3) < 0.01f ||
                std::fabs(c.amount + 21) < 0.01f)
        << c.amount << " at " << c.time;
  }
}

TEST_F(ArcherTest, ReachesThirtyMetres) {
  struct Case {
    float distance;
    bool hit;
  };
  BuildRun();
  Archer& archer = AddArcher();
  (void)archer;
  for (const Case& c : {Case{28, true}, Case{36, false}}) {
    MemberPtr monster = AddMonster(Vec3(c.distance, 0, 0), 1000);
    Step(200, Frame);
    EXPECT_EQ(Resource(monster, "life") < 1000, c.hit) << c.distance;
    monster->GameObject().Destroy();
    Step();
  }
}

TEST_F(ArcherTest, ABurnRunsItsTimeAfterTheLastArrowAndAnImmunityToDebuffsEndsIt) {
  BuildRun();
  MemberPtr monster = AddMonster(Vec3(0, 0, 10), 1000);
  AddArcher();
  std::vector<Change> first = Watch(monster, 1.6f);
  ASSERT_EQ(TimesOf(first, -18).size(), 1u);
  // Out of reach: no more arrows, and the burn runs out three seconds after the arrow.
  monster->GameObject().transform.SetPosition(Vec3(0, 0, 60));
  std::vector<Change> after = Watch(monster, 4);
  EXPECT_TRUE(TimesOf(after, -18).empty());
  std::vector<float> ticks = TimesOf(first, -3);
  for (float t : TimesOf(after, -3)) ticks.push_back(t);
  EXPECT_EQ(ticks.size(), 6u);

  // Back in reach, burning again; a monster that turns immune to debuffs stops burning, while
  // the arrows, which are no debuff, still land.
  monster->GameObject().transform.SetPosition(Vec3(0, 0, 10));
  std::vector<Change> again = Watch(monster, 3);
  ASSERT_FALSE(TimesOf(again, -3).empty());
  OSetMeta::Do(monster, Name("immune_debuff"), Any(true));
  std::vector<Change> immune = Watch(monster, 5);
  EXPECT_TRUE(TimesOf(immune, -3).empty());
  EXPECT_GE(TimesOf(immune, -18).size(), 2u);
}

TEST_F(ArcherTest, ItsArrowAndBurnFollowItsLevel) {
  struct Case {
    int level;
    float damage, burnTick;
  };
  BuildRun();
  Archer& archer = AddArcher();
  for (const Case& c : {Case{3, -18 - 1.8f * 3, -3 - 0.3f * 3}, Case{0, -18, -3}}) {
    OSetMeta::Do(archer.HM(), Name("level"), Any(c.level));
    EXPECT_FLOAT_EQ(archer.Damage->Value(), c.damage) << c.level;
    EXPECT_FLOAT_EQ(archer.BurnTickDamage->Value(), c.burnTick) << c.level;
  }
}

TEST_F(ArcherTest, ADodgedArrowLeavesNoBurn) {
  BuildRun();
  MemberPtr monster = AddMonster(Vec3(0, 0, 10), 1000);
  AddStat(monster, "dodgeChance+", 1);
  AddArcher();
  EXPECT_TRUE(Watch(monster, 4).empty());
}

}  // namespace
}  // namespace tamsel::testing
