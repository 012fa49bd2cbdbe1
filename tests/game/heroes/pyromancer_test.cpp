// A Pyromancer of the first tier on its base, throwing fireballs at a monster that stands still:
// when they leave and land, what their explosions take and how far they reach, and the fervor
// that its level gives to its cooldowns.

#include <cmath>
#include <vector>

#include "framework/outcomes/o_set_meta.h"
#include "heroes/pyromancer/pyromancer.h"
#include "platform/scene/time.h"
#include "thrower_fixture.h"

namespace tamsel::testing {
namespace {

class PyromancerTest : public ThrowerTest {
 protected:
  /// The run, with the particle effects a pyromancer's explosions name.
  void BuildRun() {
    ThrowerTest::BuildRun();
    controller->particles[Name("fireExplosion")] = TemplateRef{Name("heroes/pyromancer_explosion")};
  }
  /// A first-tier Pyromancer at `at` that never lands a critical hit.
  Pyromancer& AddPyromancer(const Vec3& at = Vec3(0)) {
    return AddThrower<Pyromancer>("heroes/pyromancer_1", at);
  }
  /// Steps `seconds` and returns the times at which the monster's life fell.
  std::vector<float> HitTimes(const MemberPtr& monster, float seconds) {
    std::vector<float> times;
    for (const Change& change : Watch(monster, seconds)) {
      if (change.amount < 0) times.push_back(change.time);
    }
    return times;
  }
};

TEST_F(PyromancerTest, ThrowsAFireballEveryCooldownThatLandsLateInTheCast) {
  BuildRun();
  MemberPtr monster = AddMonster(Vec3(0, 0, 10), 1000);
  Pyromancer& pyromancer = AddPyromancer();
  EXPECT_FLOAT_EQ(pyromancer.Damage->Value(), -26);
  float start = static_cast<float>(Time::Now());

  std::vector<float> hits = HitTimes(monster, 10);
  ASSERT_EQ(hits.size(), 3u);
  // The attack starts as the monster is seen; the fireball leaves 1.85 s later and flies about
  // ten metres at fourteen a second.
  EXPECT_GT(hits[0] - start, 1.85f + 0.5f);
  EXPECT_LT(hits[0] - start, 1.85f + 1.0f);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 3, 0.05);
  EXPECT_FLOAT_EQ(Resource(monster, "life"), 1000 - 3 * 26);
}

TEST_F(PyromancerTest, TheExplosionReachesTheMonstersAroundTheImpactScaledByRange) {
  struct Case {
    float rangeBonus;
    std::vector<bool> hit;  // the neighbours 2, 3.3 and 5 m aside, behind the target
  };
  const float aside[] = {2, 3.3f, 5};
  const Case cases[] = {{0, {true, false, false}}, {0.5f, {true, true, false}}};
  BuildRun();
  // Each case far from the other, so that neither pyromancer sees the other's monsters.
  std::vector<std::vector<MemberPtr>> neighbours;
  std::vector<MemberPtr> targets;
  for (int i = 0; i < 2; ++i) {
    Vec3 at(100.0f * static_cast<float>(i), 0, 0);
    targets.push_back(AddMonster(at + Vec3(0, 0, 10), 1000));
    neighbours.emplace_back();
    for (float x : aside) neighbours.back().push_back(AddMonster(at + Vec3(x, 0, 10.8f), 1000));
    Pyromancer& pyromancer = AddPyromancer(at);
    AddStat(pyromancer.abilityAttack->hm_Unsafe, "distance%", cases[i].rangeBonus);
  }
  Step(static_cast<int>(std::lround(3.5f / Frame)), Frame);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].rangeBonus);
    EXPECT_FLOAT_EQ(Resource(targets[i], "life"), 1000 - 26);
    for (size_t k = 0; k < neighbours[i].size(); ++k) {
      EXPECT_EQ(Resource(neighbours[i][k], "life") == 1000 - 26, cases[i].hit[k]) << aside[k];
    }
  }
}

TEST_F(PyromancerTest, AFireballExplodesOnATargetThatTurnedNoninteractiveButSparesIt) {
  BuildRun();
  MemberPtr target = AddMonster(Vec3(0, 0, 10), 1000);
  MemberPtr neighbour = AddMonster(Vec3(1.5f, 0, 10.8f), 1000);
  AddPyromancer();
  // In flight: the fireball left at 1.85 s and lands about 0.7 s later.
  Step(static_cast<int>(std::lround(2.0f / Frame)), Frame);
  OSetMeta::Do(target, Name("noninteractive"), Any(true));
  Step(static_cast<int>(std::lround(1.0f / Frame)), Frame);
  EXPECT_FLOAT_EQ(Resource(target, "life"), 1000);
  EXPECT_FLOAT_EQ(Resource(neighbour, "life"), 1000 - 26);
}

TEST_F(PyromancerTest, FervorSpeedsItsCooldownsWithItsLevel) {
  struct Case {
    int level;
    float rate, damage, interval;
  };
  const Case cases[] = {{0, 0, -26, 3}, {10, 0.2f, -52, 2.5f}};
  BuildRun();
  std::vector<MemberPtr> monsters;
  std::vector<Pyromancer*> pyromancers;
  for (int i = 0; i < 2; ++i) {
    Vec3 at(100.0f * static_cast<float>(i), 0, 0);
    monsters.push_back(AddMonster(at + Vec3(0, 0, 10), 10000));
    pyromancers.push_back(&AddPyromancer(at));
  }
  // The hero base writes the level of its experience as it starts; set it after that.
  Step(1, Frame);
  for (int i = 0; i < 2; ++i) {
    OSetMeta::Do(pyromancers[i]->HM(), Name("level"), Any(cases[i].level));
    EXPECT_FLOAT_EQ(pyromancers[i]->FervorCooldownRate->Value(), cases[i].rate) << cases[i].level;
    EXPECT_FLOAT_EQ(pyromancers[i]->Damage->Value(), cases[i].damage) << cases[i].level;
  }
  std::vector<std::vector<float>> hits(2);
  std::vector<float> life = {10000, 10000};
  for (int f = 0; f < static_cast<int>(std::lround(11 / Frame)); ++f) {
    Step(1, Frame);
    for (int i = 0; i < 2; ++i) {
      float now = Resource(monsters[i], "life");
      if (now < life[i]) hits[i].push_back(static_cast<float>(Time::Now()));
      life[i] = now;
    }
  }
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].level);
    ASSERT_GE(hits[i].size(), 3u);
    for (size_t k = 1; k < hits[i].size(); ++k) {
      EXPECT_NEAR(hits[i][k] - hits[i][k - 1], cases[i].interval, 0.05);
    }
    EXPECT_FLOAT_EQ(life[i], 10000 + cases[i].damage * static_cast<float>(hits[i].size()));
  }
}

}  // namespace
}  // namespace tamsel::testing
