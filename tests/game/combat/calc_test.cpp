// The stat formulas and the level arithmetic.

#include <gtest/gtest.h>

#include "framework/outcomes/o_set_meta.h"
#include "game/combat/calc.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {
namespace {

// Checks the Calc formulas against sums worked out by hand, for a context that runs from the hero
// to the monster. Outgoing stats are put on the hero and incoming ones on the monster. Stats pile
// up within a test, so each expectation depends on those added above it. The reactive forms are
// held in a share while their inputs change, to show that they follow.
class CalcTest : public UnitTest {
 protected:
  void SetUp() override {
    BuildRun();
    hero = AddHero(tier).HM();
    monster = AddMonster(Vec3(4, 0, 0));
    Step();
    context = Context::Make(hero, monster);
  }
  TestTier tier;
  MemberPtr hero, monster;
  ContextPtr context;
};

TEST_F(CalcTest, StatFormulasReadTheirMembers) {
  AddStat(hero, "cooldownRate%", 0.5f);
  AddStat(hero, "cooldownRate%", 0.5f);
  // Bonuses of one stat add up, and the rate divides: 2 / (1 + 0.5 + 0.5) = 1.
  EXPECT_FLOAT_EQ(Calc::Cooldown(2, context), 1);
  // 3 / 2 = 1.5 waves, rounded up to 2.
  EXPECT_EQ(Calc::CooldownWaves(3, context), 2);
  AddStat(hero, "cooldownRate*", 4);
  // The * stat multiplies the summed rate: 2 / (2 x 4) = 0.25.
  EXPECT_FLOAT_EQ(Calc::Cooldown(2, context), 0.25f);

  AddStat(hero, "distance%", 0.2f);
  EXPECT_FLOAT_EQ(Calc::Distance(10, context), 12);
  AddStat(hero, "triggerFrequency%", 1);
  AddStat(hero, "triggerFrequency*", 0.5f);
  // 0.3 x (1 + 1) x 0.5 = 0.3: the two modifiers cancel out.
  EXPECT_FLOAT_EQ(Calc::TriggerChance(0.3f, context), 0.3f);
  AddStat(hero, "o_tempDuration%", 0.5f);
  AddStat(monster, "i_tempDuration%", -0.5f);
  // Both sides count: 4 x 1.5 x 0.5 = 3.
  EXPECT_FLOAT_EQ(Calc::TempDuration(4, context), 3);
  EXPECT_EQ(Calc::TempDurationWaves(3, context), 3);  // 2.25 waves round up

  AddStat(hero, "o_change+", -5, "life");
  AddStat(hero, "o_change%", 1, "life");
  AddStat(monster, "i_change*", 0.25f, "life");
  // (-10 - 5) x 2 x 0.25 = -7.5. Damage over time leaves out the flat -5, which gives -10 x 2 x
  // 0.25 = -5.
  EXPECT_FLOAT_EQ(Calc::Damage(-10, Name("life"), context), -7.5f);
  EXPECT_FLOAT_EQ(Calc::DamageOverTime(-10, Name("life"), context), -5);
  OSetMeta::Do(monster, Name("hasAegis"), Any(true));
  EXPECT_FLOAT_EQ(Calc::DamageOverTime(-10, Name("life"), context), -10);

  // Without a context or a member, amounts pass through.
  EXPECT_FLOAT_EQ(Calc::Cooldown(2, nullptr), 2);
  EXPECT_FLOAT_EQ(Calc::Damage(-7, Name("life"), Context::Make(nullptr, nullptr)), -7);
}

TEST_F(CalcTest, OverTimeChangeFollowsItsInputsAndDecidesAegisOnce) {
  auto perTick = std::make_shared<ReactiveValue<float>>(-2.0f);
  auto multiplier = std::make_shared<ReactiveValue<float>>(1.0f);
  auto outgoing = AddStat(hero, "o_change%", 1, "life");
  {
    // The aegis is looked up once, in this call. The target has none yet, so the modifiers stay in
    // force for the life of this value: first -2 x 2 = -4, later -4 x 3 x 0.5 = -6.
    ReactiveShare<float> tick = Calc::DamageOverTimeSD(perTick, Name("life"), context, multiplier);
    EXPECT_FLOAT_EQ(tick.obj->Value(), -4);
    OSetMeta::Do(monster, Name("hasAegis"), Any(true));  // after the call: modifiers stay
    outgoing->Set(2);
    multiplier->Set(0.5f);
    perTick->Set(-4);
    EXPECT_FLOAT_EQ(tick.obj->Value(), -6);
  }
  ReactiveShare<float> aegis = Calc::DamageOverTimeSD(perTick, Name("life"), context, nullptr);
  // Made with the aegis in place, the value passes the -4 through without the hero's bonus.
  EXPECT_FLOAT_EQ(aegis.obj->Value(), -4);
}

TEST_F(CalcTest, LevelArithmeticOverTheTable) {
  struct Case {
    float experience;
    int maxLevel, level;
  };
  // The first levels end at 2, 4 and 7 experience. Reaching an end counts as passing it, so 4
  // gives level 2 and 3.99 still level 1. The result stops at the given maximum, and at the 120
  // levels of the table.
  for (const Case& c : {Case{4, 24, 2}, Case{3.99f, 24, 1}, Case{1000, 3, 3}, Case{50, 0, 0},
                        Case{1e9f, 10000, 120}}) {
    EXPECT_EQ(Calc::LevelGivenExperience(c.experience, c.maxLevel), c.level) << c.experience;
  }
  // Level 1 runs from 2 to 4 experience, so 3 is halfway. At the maximum level the progress is
  // full whatever the experience.
  EXPECT_FLOAT_EQ(Calc::LevelProgress(1, 24, 3), 0.5f);
  EXPECT_FLOAT_EQ(Calc::LevelProgress(24, 24, 0), 1);
  EXPECT_FLOAT_EQ(Calc::LevelProgress(119, 500, 1e9f), 1);  // past the table's end

  ReactiveShare<int> cap = Calc::LevelCapReactive(hero);
  int pushes = 0;
  Disposable counting = cap.obj->SubscribeChanges([&](const int&) { ++pushes; });
  EXPECT_EQ(cap.obj->Value(), 24);
  auto extra = AddStat(hero, "levelCap+", 0.5f);
  // The extra cap counts in whole levels: 24.5 is still 24, so nothing is pushed. At 25.5 the cap
  // becomes 25, with a single push.
  EXPECT_EQ(pushes, 0);
  extra->Set(1.5f);
  EXPECT_EQ(cap.obj->Value(), 25);
  EXPECT_EQ(Calc::LevelCap(hero), 25);
  EXPECT_EQ(pushes, 1);
}

}  // namespace
}  // namespace tamsel::testing
