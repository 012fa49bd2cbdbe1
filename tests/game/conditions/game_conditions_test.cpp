// The interaction and activation conditions over a context's members, once and live.

#include <memory>

#include "framework/extensions.h"
#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/conditions/game_conditions.h"
#include "game/controller/tamsel_game_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/game_fixture.h"

namespace tamsel::testing {
namespace {

// Builds bare members by hand, sets flags and stats on them and asks the condition values about a
// context that joins two of them. Get answers once, while GetReactive gives a value that must
// follow later changes without being asked again. Much of the checking is about which end of the
// context counts: interaction looks at the source, activation at the chosen member, and the level
// cap at the destination. Swapping the two ends is the usual counter-check.
class GameConditions : public GameTest {
 protected:
  MemberPtr Member(const char* name, CategorySetPtr categories = nullptr) {
    Object& object = scene().CreateObject(name);
    auto& host = object.AddComponent<HMBehaviour>();
    host.SetUpMember();
    MemberPtr member = Extensions::GetHM(&object);
    // Without a set given, the member keeps the categories it was set up with.
    if (categories) member->categories = categories;
    return member;
  }
  static void Set(const MemberPtr& member, const char* key, bool value) {
    OSetMeta::Do(member, Name(key), Any(value));
  }
};

TEST_F(GameConditions, InteractionFollowsNoninteractiveAndImmunity) {
  struct Case {
    const char* flag;
    bool skipImmunity, expected;
  };
  const Case cases[] = {
      {nullptr, false, true},
      {"noninteractive", false, false},
      {"noninteractive", true, false},
      {"immune_fire", false, false},
      {"immune_fire", true, true},
      {"immune_ice", false, true},  // immune to what the context does not carry
  };
  auto fire = std::make_shared<CategorySet>(CategorySet{Name("fire")});
  for (const Case& c : cases) {
    // New members for each case, so that a flag from an earlier row cannot leak into a later one.
    MemberPtr source = Member("Source", fire);
    MemberPtr dest = Member("Dest");
    if (c.flag) Set(source, c.flag, true);
    // The casts give the three values one common type, which the braced list needs to be deduced
    // and which lets one loop set the shared fields.
    auto values = {
        std::static_pointer_cast<_DVIsInteractive>(std::make_shared<_DVIsInteractive>()),
        std::static_pointer_cast<_DVIsInteractive>(std::make_shared<_DVIsInteractiveHero>()),
        std::static_pointer_cast<_DVIsInteractive>(std::make_shared<_DVIsInteractiveMonster>())};
    for (const auto& value : values) {
      value->skipImmunityCheck = c.skipImmunity;
      value->type = HeroMonster::Type::Hero;  // takes no part
      EXPECT_EQ(value->Get(Context::Make(source, dest)), c.expected) << (c.flag ? c.flag : "-");
    }
    // Only the source counts: the same flag on the destination changes nothing.
    if (c.flag) {
      // The two members trade places, so the flagged one is now the destination and the source is
      // plain. Even noninteractive must then leave the answer true.
      EXPECT_TRUE(_DVIsInteractive::Do(Context::Make(dest, source), HeroMonster::Type::Both,
                                       c.skipImmunity));
    }
  }
}

TEST_F(GameConditions, LiveInteractionTurnsFalseWhenTheSourceGoesNoninteractive) {
  MemberPtr monster = Member("Monster");
  _DVIsInteractiveMonster value;
  // Taken before any flag is set, and read three times below without a new call: it must follow
  // the flag both ways.
  ReactiveShare<bool> live = value.GetReactive(Context::Make(monster, monster));
  EXPECT_TRUE(live.obj->Value());
  Set(monster, "noninteractive", true);
  EXPECT_FALSE(live.obj->Value());
  Set(monster, "noninteractive", false);
  EXPECT_TRUE(live.obj->Value());
}

TEST_F(GameConditions, ActivationFollowsTheChosenMembersOwnCategories) {
  auto melee = std::make_shared<CategorySet>(CategorySet{Name("melee")});
  MemberPtr source = Member("Source", melee);
  MemberPtr dest = Member("Dest", std::make_shared<CategorySet>(CategorySet{Name("ranged")}));
  MemberPtr bare = Member("Bare");
  _DVCanActivate bySource, byDest;
  // By default the condition asks the source; with this set it asks the destination.
  byDest.useDest = true;
  ContextPtr context = Context::Make(source, dest);
  // Made while the source may still activate, so the change to false below has to reach it through
  // the flag.
  ReactiveShare<bool> live = bySource.GetReactive(context);
  EXPECT_TRUE(bySource.Get(context));
  // The flag's ending names the category it stops. The source is melee, so it is stopped; the
  // ranged destination is not.
  Set(source, "cannotActivate_melee", true);
  EXPECT_FALSE(bySource.Get(context));
  EXPECT_FALSE(live.obj->Value());
  EXPECT_TRUE(byDest.Get(context));
  Set(dest, "cannotActivate_melee", true);  // not one of its own categories
  EXPECT_TRUE(byDest.Get(context));
  Set(bare, "cannotActivate_melee", true);
  EXPECT_TRUE(bySource.Get(Context::Make(bare, bare)));  // no categories: nothing to stop
}

TEST_F(GameConditions, LevelCapFollowsTheDestinationsWholeExtraCap) {
  // The base cap comes from the game's controller, so this test needs one. Its 20 is set before
  // EndBuild, while the object is still being built.
  scene().BeginBuild();
  Object& root = scene().CreateObject("Game");
  root.tag = Name("GameController");
  root.AddComponent<HMBehaviour>();
  root.AddComponent<TamselGameController>().heroBaseLevelCap = 20;
  scene().EndBuild();
  MemberPtr hero = Member("Hero");
  MemberPtr other = Member("Other");
  _DVLevelCap cap;
  const ContextPtr context = Context::Make(other, hero);
  ReactiveShare<int> live = cap.GetReactive(context);
  int pushes = 0;
  Disposable counted = live.obj->SubscribeChanges([&](const int&) { ++pushes; });
  auto extra = std::make_shared<ReactiveValue<float>>(0.5f);
  // The stat is added after the live value was made, so that value has to notice a stat that was
  // not there before.
  hero->Ivs().Set(Name("levelCap+"), extra);
  // 20.5 counts as 20: only whole levels of the extra cap are added.
  EXPECT_EQ(cap.Get(context), 20);
  extra->Set(2.25f);
  EXPECT_EQ(cap.Get(context), 22);
  EXPECT_EQ(live.obj->Value(), 22);
  extra->Set(2.75f);
  // The one push is the step from 20 to 22. The later move from 22.25 to 22.75 leaves the whole
  // cap at 22 and stays silent.
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(cap.Get(Context::Make(hero, other)), 20);  // the source's cap does not count
}

}  // namespace
}  // namespace tamsel::testing
