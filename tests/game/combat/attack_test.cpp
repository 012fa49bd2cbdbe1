// A hero's hit on a monster: dodge, critical hit, aegis, change modifiers and area hits.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/outcomes/o_set_meta.h"
#include "game/combat/attack.h"
#include "platform/core/random.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {
namespace {

// Sends hits from one hero to monsters through Attack and checks two things: the value returned,
// which is the critical multiplier or nothing for a dodge, and the life the target lost. Chances
// are set so that their outcome is certain, which lets the tests run without a fixed seed. Stats
// are added to the hero or the monster according to whose side of the hit they change.
class AttackTest : public UnitTest {
 protected:
  void SetUp() override {
    BuildRun();
    hero = AddHero(tier).HM();
    // 1000 life outlasts the hits of each test, so the losses are not cut short at zero.
    monster = AddMonster(Vec3(4, 0, 0), 1000);
    Step();
  }
  std::optional<float> Hit(float amount) {
    return Attack::Do(Context::Make(hero, monster), amount);
  }

  TestTier tier;
  MemberPtr hero, monster;
};

TEST_F(AttackTest, NetDodgeDecidesEveryHit) {
  struct Case {
    float dodge, accuracy;
    bool dodged;
  };
  // The net chance is dodge minus accuracy: 0 in the first case, 1 in the second and 1.1 in the
  // third. None is left to luck, so all twenty hits must agree.
  for (const Case& c : {Case{0.3f, 0.3f, false}, Case{1, 0, true}, Case{1.5f, 0.4f, true}}) {
    auto dodge = AddStat(monster, "dodgeChance+", c.dodge);
    auto accuracy = AddStat(hero, "accuracy+", c.accuracy);
    for (int i = 0; i < 20; ++i) {
      float before = Resource(monster, "life");
      std::optional<float> result = Hit(-1);
      EXPECT_EQ(!result, c.dodged) << c.dodge;
      EXPECT_EQ(Resource(monster, "life"), c.dodged ? before : before - 1) << c.dodge;
    }
    // The stats stay on their members, so they are set back to zero; otherwise they would add to
    // those of the next case.
    dodge->Set(0);
    accuracy->Set(0);
  }
}

TEST_F(AttackTest, CriticalHitsMultiplyTheModifiedChange) {
  // The result is the critical multiplier alone; the change is what the life moved by, with the
  // flat and incoming modifiers in it.
  struct Case {
    float chance, multiplierBonus, flat, incoming;
    float result, change;
  };
  // change = (amount + o_change+) x multiplier x i_change%
  for (const Case& c : {Case{1, 0.5f, 0, 0, 1.5f, -30}, Case{1, 0, 0, 0, 1, -20},
                        Case{0, 2, 0, 0, 1, -20}, Case{1, 1, -10, 0.5f, 2, -90}}) {
    // The last case traced: (-20 - 10) x 2 x 1.5 = -90. In the third the chance is zero, so a
    // bonus of 2 changes nothing.
    auto chance = AddStat(hero, "criticalChance+", c.chance);
    auto multiplier = AddStat(hero, "criticalMultiplier%", c.multiplierBonus);
    auto flat = AddStat(hero, "o_change+", c.flat, "life");
    auto incoming = AddStat(monster, "i_change%", c.incoming, "life");
    float before = Resource(monster, "life");
    EXPECT_EQ(Hit(-20), c.result) << c.chance << " " << c.multiplierBonus;
    EXPECT_FLOAT_EQ(Resource(monster, "life") - before, c.change);
    for (auto* stat : {&chance, &multiplier, &flat, &incoming}) (*stat)->Set(0);
  }
}

TEST_F(AttackTest, AegisTakesOneLifeAndNoCriticalHitButMayStillDodge) {
  OSetMeta::Do(monster, Name("hasAegis"), Any(true));
  // Without the aegis these three would turn -500 into -500 x 4 x 2 = -4000.
  AddStat(hero, "criticalChance+", 1);
  AddStat(hero, "criticalMultiplier%", 1);
  AddStat(hero, "o_change%", 3, "life");
  EXPECT_EQ(Hit(-500), 1.0f);
  EXPECT_FLOAT_EQ(Resource(monster, "life"), 999);
  // Added only now, so that the first hit was sure to land. The next one returns nothing and costs
  // no life: a dodge spares even the one point.
  AddStat(monster, "dodgeChance+", 1);
  EXPECT_EQ(Hit(-500), std::nullopt);
  EXPECT_FLOAT_EQ(Resource(monster, "life"), 999);
}

TEST_F(AttackTest, AreaHitsRollOnceAndSpareAegis) {
  std::vector<MemberPtr> targets{AddMonster(Vec3(0, 0, 4)), AddMonster(Vec3(0, 0, 5)),
                                 AddMonster(Vec3(0, 0, 6))};
  OSetMeta::Do(targets[0], Name("hasAegis"), Any(true));
  AddStat(hero, "criticalChance+", 1);
  AddStat(hero, "criticalMultiplier%", 1);
  // The hero stands at both ends of the context; the monsters to hit come from the list alone.
  ContextPtr source = Context::Make(hero, hero);
  // One roll serves the whole area, so there is one multiplier to return. The two plain monsters
  // go from 100 to 80, and the one with the aegis loses a single point.
  EXPECT_EQ(Attack::DoAOE(source, targets, -10, false, Name()), 2.0f);
  EXPECT_FLOAT_EQ(Resource(targets[0], "life"), 99);
  EXPECT_FLOAT_EQ(Resource(targets[1], "life"), 80);
  EXPECT_FLOAT_EQ(Resource(targets[2], "life"), 80);
  // With the fourth argument true there is no critical hit, though its chance is still 1: 80
  // becomes 70.
  EXPECT_EQ(Attack::DoAOE(source, targets, -10, true, Name()), 1.0f);
  EXPECT_FLOAT_EQ(Resource(targets[1], "life"), 70);

  // No targets: no result and no draw.
  Random::Seed(7);
  float expected = Random::Value();
  // The same seed again: if the empty call had drawn a number, the next value would differ from
  // the expected one.
  Random::Seed(7);
  EXPECT_EQ(Attack::DoAOE(source, {}, -10, false, Name()), std::nullopt);
  EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace tamsel::testing
