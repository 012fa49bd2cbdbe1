// A fire elemental on its base throwing flames at a monster that stands still: what each flame
// takes and how often, and how the kills credited to it feed its flames, permanently and for the
// time it stays, also across an upgrade.

#include <cmath>
#include <string>
#include <vector>

#include "framework/hierarchy/context.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_extensions.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero_base.h"
#include "heroes/fire_elemental/fire_elemental.h"
#include "platform/scene/object.h"
#include "thrower_fixture.h"

namespace tamsel::testing {
namespace {

class FireElementalTest : public ThrowerTest {
 protected:
  /// Credits `count` deaths of monsters near the hero to it; each dead one then goes, as in play.
  void Kill(HeroBase& base, int count) {
    for (int i = 0; i < count; ++i) {
      MemberPtr dead = AddMonster(Vec3(5, 0, 5), 1);
      base.Killed(Context::Make(base.HM(), dead, nullptr), nullptr);
      dead->GameObject().Destroy();
    }
  }
  static float Meta(const MemberPtr& hm, const char* key) {
    return DVMeta<float>::GetOrDefault(hm, Name(key), false);
  }
  static int Buffs(Object& base) {
    int count = 0;
    for (Object* child : base.Children()) count += child->GetName() == "ConsumingFlamesBuff";
    return count;
  }
  /// The one life change every hit in `seconds` makes; fails when they differ or none lands.
  float HitOf(const MemberPtr& monster, float seconds) {
    std::vector<Change> hits = Watch(monster, seconds);
    if (hits.empty()) {
      ADD_FAILURE() << "no hit";
      return 0;
    }
    for (const Change& h : hits) EXPECT_FLOAT_EQ(h.amount, hits[0].amount) << h.time;
    return hits[0].amount;
  }
};

TEST_F(FireElementalTest, ThrowsAFlameEveryCooldownWithinItsReach) {
  BuildRun();
  MemberPtr monster = AddMonster(Vec3(0, 0, 15), 1000);
  MemberPtr far = AddMonster(Vec3(0, 0, -22), 1000);
  FireElemental& elemental = AddThrower<FireElemental>("heroes/fire_elemental_1");
  EXPECT_FLOAT_EQ(elemental.Damage->Value(), -25);
  std::vector<Change> hits = Watch(monster, 7);
  ASSERT_GE(hits.size(), 4u);
  for (size_t i = 0; i < hits.size(); ++i) {
    EXPECT_FLOAT_EQ(hits[i].amount, -25) << i;
    if (i > 0) {
      EXPECT_NEAR(hits[i].time - hits[i - 1].time, 1.5, 0.05) << i;
    }
  }
  EXPECT_FLOAT_EQ(Resource(far, "life"), 1000);
}

TEST_F(FireElementalTest, KillsFeedItsFlamesPermanentlyAndForTheTimeItStays) {
  BuildRun();
  MemberPtr monster = AddMonster(Vec3(0, 0, 10), 100000);
  FireElemental& elemental = AddThrower<FireElemental>("heroes/fire_elemental_1");
  HeroBase& base = *elemental.Base();
  MemberPtr hero = TamselExtensions::GetHeroHM(elemental.HM());
  Step();
  EXPECT_FLOAT_EQ(HitOf(monster, 3.1f), -25);
  EXPECT_EQ(Buffs(base.GetObject()), 0);

  // Three kills at half a point each: half of the gain stays for good, half for now.
  Kill(base, 3);
  EXPECT_FLOAT_EQ(Meta(hero, "consumingFlamesPermanentDamage"), -0.75f);
  EXPECT_FLOAT_EQ(Meta(hero, "consumingFlamesTemporaryDamage"), -0.75f);
  EXPECT_FLOAT_EQ(HitOf(monster, 3.1f), -26.5f);
  EXPECT_EQ(Buffs(base.GetObject()), 1);

  // Either share alone still adds to the flames.
  OSetMeta::Do(hero, Name("consumingFlamesTemporaryDamage"), Any());
  EXPECT_FLOAT_EQ(HitOf(monster, 3.1f), -25.75f);
  OSetMeta::Do(hero, Name("consumingFlamesTemporaryDamage"), Any(-0.75f));
  OSetMeta::Do(hero, Name("consumingFlamesPermanentDamage"), Any());
  EXPECT_FLOAT_EQ(HitOf(monster, 3.1f), -25.75f);
  OSetMeta::Do(hero, Name("consumingFlamesPermanentDamage"), Any(-0.75f));

  // The banked damage stays on the hero through an upgrade, and the new tier's kills, worth a
  // point each, add to it; the buff is not shown twice.
  elemental.Upgrade(Context::Make(hero, nullptr, nullptr));
  Step(2);
  auto* upgraded = base.GetObject().GetComponentInChildren<FireElemental>();
  ASSERT_NE(upgraded, nullptr);
  ASSERT_NE(upgraded, &elemental);
  Kill(base, 1);
  EXPECT_FLOAT_EQ(Meta(hero, "consumingFlamesPermanentDamage"), -1.25f);
  EXPECT_FLOAT_EQ(Meta(hero, "consumingFlamesTemporaryDamage"), -1.25f);
  EXPECT_FLOAT_EQ(HitOf(monster, 3), -87.5f - 2.5f);
  EXPECT_EQ(Buffs(base.GetObject()), 1);
}

TEST_F(FireElementalTest, EachKillSendsAFlameFromTheMonsterThatEndsOnReachingTheHero) {
  BuildRun();
  FireElemental& elemental = AddThrower<FireElemental>("heroes/fire_elemental_1");
  HeroBase& base = *elemental.Base();
  Step();
  Object& shots = TamselGameController::Saveables().GetObject();
  ASSERT_TRUE(shots.Children().empty());

  // Two deaths on one spot in one frame: their flames start inside each other.
  std::vector<MemberPtr> dead = {AddMonster(Vec3(8, 0, 0), 1), AddMonster(Vec3(8, 0, 0), 1)};
  for (const MemberPtr& monster : dead) {
    base.Killed(Context::Make(base.HM(), monster, nullptr), nullptr);
  }
  ASSERT_EQ(shots.Children().size(), 2u);
  for (Object* flame : shots.Children()) {
    EXPECT_NEAR(glm::distance(flame->transform.Position(), Vec3(8, 0, 0)), 0, 1e-3f);
  }
  // Twelve metres a second: they come to the hero within a second and go.
  Object* flame = shots.Children()[0];
  Step(static_cast<int>(std::lround(0.3f / Frame)), Frame);
  ASSERT_EQ(shots.Children().size(), 2u);
  EXPECT_LT(glm::length(flame->transform.Position()), 8 - 2.5f);
  Step(static_cast<int>(std::lround(0.7f / Frame)), Frame);
  EXPECT_TRUE(shots.Children().empty());
  // The monsters go as in play, long after their flames.
  for (const MemberPtr& monster : dead) monster->GameObject().Destroy();
  Step();
}

}  // namespace
}  // namespace tamsel::testing
