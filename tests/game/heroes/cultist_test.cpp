// A first-tier Cultist on its base throwing at monsters that stand still: what each dagger takes,
// how often it throws, how far it reaches, and how its random aim spreads over a crowd.

#include <vector>

#include "framework/outcomes/o_set_meta.h"
#include "heroes/cultist/cultist.h"
#include "thrower_fixture.h"

namespace tamsel::testing {
namespace {

using CultistTest = ThrowerTest;

TEST_F(CultistTest, ThrowsOneDaggerEverySecond) {
  BuildRun();
  MemberPtr monster = AddMonster(Vec3(0, 0, 8), 1000);
  Cultist& cultist = AddThrower<Cultist>("heroes/cultist_1");
  EXPECT_FLOAT_EQ(cultist.Damage->Value(), -23);
  std::vector<Change> hits = Watch(monster, 6);
  ASSERT_GE(hits.size(), 4u);
  for (size_t i = 0; i < hits.size(); ++i) {
    EXPECT_FLOAT_EQ(hits[i].amount, -23) << i;
    if (i > 0) {
      EXPECT_NEAR(hits[i].time - hits[i - 1].time, 1, 0.05) << i;
    }
  }
}

TEST_F(CultistTest, ReachesTwelveMetresAndFollowsItsLevel) {
  struct Case {
    float distance;
    int level;
    float hit;  // the life change of one dagger, 0 for none
  };
  BuildRun();
  Cultist& cultist = AddThrower<Cultist>("heroes/cultist_1");
  for (const Case& c : {Case{10, 0, -23}, Case{15, 0, 0}, Case{10, 2, -23 - 2.3f * 2}}) {
    OSetMeta::Do(cultist.HM(), Name("level"), Any(c.level));
    MemberPtr monster = AddMonster(Vec3(c.distance, 0, 0), 1000);
    std::vector<Change> hits = Watch(monster, 3);
    if (c.hit == 0) {
      EXPECT_TRUE(hits.empty()) << c.distance;
    } else {
      ASSERT_FALSE(hits.empty()) << c.distance;
      for (const Change& h : hits) EXPECT_NEAR(h.amount, c.hit, 1e-3) << c.distance;
    }
    monster->GameObject().Destroy();
    Step();
  }
}

TEST_F(CultistTest, SpreadsItsAttacksOverTheMonstersInReachWithAllRepeatsOnOne) {
  BuildRun();
  std::vector<MemberPtr> monsters = {AddMonster(Vec3(0, 0, 8), 10000),
                                     AddMonster(Vec3(8, 0, 0), 10000),
                                     AddMonster(Vec3(-8, 0, 0), 10000)};
  Cultist& cultist = AddThrower<Cultist>("heroes/cultist_1");
  // Two shots an attack, both at the monster chosen for that attack.
  AddStat(cultist.abilityAttack->hm_Unsafe, "repeatChance+", 1);
  AddStat(cultist.abilityAttack->hm_Unsafe, "repeatCap+", -1.5f);
  struct Hit {
    size_t monster;
    float time;
  };
  std::vector<Hit> hits;
  std::vector<float> lives(monsters.size(), 10000);
  for (int frame = 0; frame < 1500; ++frame) {
    Step(1, Frame);
    for (size_t i = 0; i < monsters.size(); ++i) {
      float life = Resource(monsters[i], "life");
      if (life != lives[i]) hits.push_back({i, static_cast<float>(Time::Now())});
      lives[i] = life;
    }
  }
  std::vector<int> attacks(monsters.size(), 0);
  ASSERT_GE(hits.size(), 40u);
  for (size_t i = 0; i + 1 < hits.size(); i += 2) {
    EXPECT_EQ(hits[i].monster, hits[i + 1].monster) << "attack at " << hits[i].time;
    // The shots leave 0.1 s apart; the turning model changes how long each one flies.
    EXPECT_LT(hits[i + 1].time - hits[i].time, 0.25) << "attack at " << hits[i].time;
    ++attacks[hits[i].monster];
  }
  for (size_t i = 0; i < monsters.size(); ++i) EXPECT_GE(attacks[i], 3) << i;
}

}  // namespace
}  // namespace tamsel::testing
