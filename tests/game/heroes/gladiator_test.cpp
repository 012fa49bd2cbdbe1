// A Gladiator of the first tier on its base, slashing monsters that stand still: when its two
// blows land and what they take, where the second one goes, and what a dodge or a repeat changes.

#include <cmath>
#include <vector>

#include "framework/outcomes/o_set_meta.h"
#include "heroes/gladiator/gladiator.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {
namespace {

class GladiatorTest : public UnitTest {
 protected:
  /// A first-tier Gladiator at the origin that never lands a critical hit.
  Gladiator& AddGladiator() {
    Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
    Object& tier = Instantiate(Resources::Template("heroes/gladiator_1"), &base);
    Gladiator& gladiator = *tier.GetComponent<Gladiator>();
    AddStat(gladiator.HM(), "criticalChance+", -1);
    return gladiator;
  }
  /// Steps `seconds` and returns the times at which each monster lost life, and whether a slash
  /// was on show at any frame.
  std::vector<std::vector<float>> Watch(const std::vector<MemberPtr>& monsters, float seconds,
                                        bool* slashShown = nullptr) {
    std::vector<std::vector<float>> hits(monsters.size());
    std::vector<float> life;
    for (const MemberPtr& m : monsters) life.push_back(Resource(m, "life"));
    for (int i = 0; i < static_cast<int>(std::lround(seconds / FightFrame)); ++i) {
      Step(1, FightFrame);
      for (size_t k = 0; k < monsters.size(); ++k) {
        float now = Resource(monsters[k], "life");
        // Every blow takes 14; two in one frame show as one change of 28.
        float lost = life[k] - now;
        long blows = std::lround(lost / 14);
        EXPECT_NEAR(lost, 14.0f * static_cast<float>(blows), 0.01f);
        for (long b = 0; b < blows; ++b) hits[k].push_back(static_cast<float>(Time::Now()));
        life[k] = now;
      }
      if (slashShown && !scene().FindComponents<ParticleSystem>().empty()) *slashShown = true;
    }
    return hits;
  }
};

TEST_F(GladiatorTest, SlashesALoneMonsterTwiceEveryCooldown) {
  BuildRun();
  MemberPtr monster = AddMonster(Vec3(0, 0, 5), 1000);
  Gladiator& gladiator = AddGladiator();
  EXPECT_FLOAT_EQ(gladiator.Damage->Value(), -14);

  std::vector<float> hits = Watch({monster}, 6)[0];
  ASSERT_GE(hits.size(), 6u);
  ASSERT_EQ(hits.size() % 2, 0u);
  for (size_t i = 0; i + 1 < hits.size(); i += 2) {
    // The blows of one attack land 0.43 and 0.74 of a one-second cycle after it starts.
    EXPECT_NEAR(hits[i + 1] - hits[i], 0.31f, 0.05f) << i;
    if (i >= 2) {
      EXPECT_NEAR(hits[i] - hits[i - 2], 1.5f, 0.05f) << i;
    }
  }
}

TEST_F(GladiatorTest, TheSecondSlashGoesToTheMonsterNearestTheTarget) {
  BuildRun();
  MemberPtr target = AddMonster(Vec3(0, 0, 5), 1000);
  MemberPtr neighbour = AddMonster(Vec3(1.5f, 0, 5), 1000);
  MemberPtr farther = AddMonster(Vec3(0, 0, 12), 1000);
  MemberPtr outOfReach = AddMonster(Vec3(0, 0, 25), 1000);
  AddGladiator();

  std::vector<std::vector<float>> hits = Watch({target, neighbour, farther, outOfReach}, 4);
  ASSERT_GE(hits[0].size(), 2u);
  EXPECT_EQ(hits[0].size(), hits[1].size());
  EXPECT_TRUE(hits[2].empty());
  EXPECT_TRUE(hits[3].empty());
  for (size_t i = 0; i < hits[0].size() && i < hits[1].size(); ++i) {
    EXPECT_NEAR(hits[1][i] - hits[0][i], 0.31f, 0.05f) << i;
  }

  // The neighbour gone, the monster farther off is now the nearest one left.
  neighbour->GameObject().Destroy();
  hits = Watch({target, farther}, 3);
  EXPECT_FALSE(hits[1].empty());
  EXPECT_EQ(hits[0].size(), hits[1].size());
}

TEST_F(GladiatorTest, OnlyALandedSlashShowsItsStroke) {
  struct Case {
    float dodge;
    bool lands;
  };
  BuildRun();
  // The dodging case first, so that no stroke of the other is still fading.
  for (const Case& c : {Case{1, false}, Case{0, true}}) {
    SCOPED_TRACE(c.dodge);
    MemberPtr monster = AddMonster(Vec3(0, 0, 5), 1000);
    if (c.dodge > 0) AddStat(monster, "dodgeChance+", c.dodge);
    Gladiator& gladiator = AddGladiator();
    bool shown = false;
    std::vector<float> hits = Watch({monster}, 3, &shown)[0];
    EXPECT_EQ(!hits.empty(), c.lands);
    EXPECT_EQ(shown, c.lands);
    gladiator.GetObject().Parent()->Destroy();
    monster->GameObject().Destroy();
    Step(50, FightFrame);
  }
}

TEST_F(GladiatorTest, EveryRepeatSwingsBothBladesAndLevelsRaiseTheDamage) {
  BuildRun();
  MemberPtr monster = AddMonster(Vec3(0, 0, 5), 100000);
  Gladiator& gladiator = AddGladiator();
  // Repeats always granted, up to the base's cap of three: four repeats of two blows.
  AddStat(gladiator.abilityAttack->hm_Unsafe, "repeatChance+", 1);
  std::vector<float> hits = Watch({monster}, 1.4f)[0];
  EXPECT_EQ(hits.size(), 8u);

  OSetMeta::Do(gladiator.HM(), Name("level"), Any(2));
  EXPECT_FLOAT_EQ(gladiator.Damage->Value(), -14 - 1.4f * 2);
}

}  // namespace
}  // namespace tamsel::testing
