/*
 * Exercises the rule helpers built on members: combined categories, activation and interaction
 * flags, repeated shots, and modifiers that follow a level or an immunity. Most tests take a
 * reactive share or handle first, then write meta entries through OSetMeta and check that the
 * result follows. Repeated shots need frames to be stepped before they fire. The fixture keeps the
 * members it makes and destroys them at the end, so the tests need not.
 */
#include <gtest/gtest.h>

#include "framework/hierarchy/disposable_iv.h"
#include "framework/hierarchy/dv_commons.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/hm_commons.h"
#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "platform/core/random.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

class Rules : public testing::EngineTest {
 protected:
  ~Rules() override {
    // Goes in the order of making, so a parent is destroyed before its children. The repeat test
    // has already destroyed one of its members, which therefore gets a second Destroy here.
    for (const MemberPtr& member : made) member->Destroy();
  }
  MemberPtr Make(MemberPtr parent = nullptr) {
    made.push_back(std::make_shared<HierarchyMember>());
    if (parent) made.back()->SetHierarchyParent(parent);
    return made.back();
  }
  static FloatValue Float(float value) { return std::make_shared<ReactiveValue<float>>(value); }
  std::vector<MemberPtr> made;
};

TEST_F(Rules, CombinedCategoriesShareTheSourcesSetUnlessBothHaveOne) {
  MemberPtr src = Make(), dest = Make();
  src->categories = std::make_shared<CategorySet>(CategorySet{"physical"});
  // With only one set present the very same object comes back, not a copy, so writing into the
  // result would change the source's categories.
  EXPECT_EQ(HMCommons::CombinedCategories(Context::Make(src, dest)), src->categories);
  dest->categories = std::make_shared<CategorySet>(CategorySet{"debuff"});
  CategorySetPtr both = HMCommons::CombinedCategories(Context::Make(src, dest));
  // The source's names come first, and the union is a new set: the source's own still has one name
  // afterwards.
  EXPECT_EQ(both->Names(), (std::vector<Name>{"physical", "debuff"}));
  EXPECT_EQ(src->categories->Size(), 1u);
  EXPECT_EQ(HMCommons::CombinedCategories(nullptr), nullptr);
}

TEST_F(Rules, ActivationAndInteractionFollowTheMetaFlags) {
  MemberPtr unit = Make();
  auto spell = std::make_shared<CategorySet>(CategorySet{"spell"});
  auto debuffFire = std::make_shared<CategorySet>(CategorySet{"debuff", "fire"});
  // Both shares are taken before a flag exists, so they start true and must follow the writes
  // below.
  ReactiveShare<bool> canActivate = HMCommons::CanActivateReactive(unit, spell);
  ReactiveShare<bool> canInteract = HMCommons::CanInteractReactive(unit, debuffFire);
  EXPECT_TRUE(canActivate.obj->Value());
  EXPECT_TRUE(canInteract.obj->Value());

  OSetMeta::Do(unit, "cannotActivate_spell", Any(true));
  OSetMeta::Do(unit, "immune_fire", Any(true));
  EXPECT_FALSE(HMCommons::CanActivate(unit, spell));
  EXPECT_FALSE(canActivate.obj->Value());
  EXPECT_TRUE(HMCommons::CanActivate(unit, nullptr));
  // One matching category is enough: "debuff" carries no immunity here, "fire" does.
  EXPECT_FALSE(HMCommons::CanInteract(unit, debuffFire));
  EXPECT_FALSE(canInteract.obj->Value());
  EXPECT_TRUE(HMCommons::CanInteract(unit, nullptr));

  // An empty value and a plain false both lift a flag.
  OSetMeta::Do(unit, "cannotActivate_spell", Any());
  OSetMeta::Do(unit, "immune_fire", Any(false));
  EXPECT_TRUE(canActivate.obj->Value());
  EXPECT_TRUE(canInteract.obj->Value());
  // This flag blocks whatever the categories are, even when none are given.
  OSetMeta::Do(unit, "noninteractive", Any(true));
  EXPECT_FALSE(canInteract.obj->Value());
  EXPECT_FALSE(HMCommons::CanInteract(unit, nullptr));

  HMCommons::ClearMeta(unit);
  EXPECT_TRUE(canInteract.obj->Value());
}

TEST_F(Rules, AskersOfTheSameFlagsShareOneWatchUntilTheLastLetsGo) {
  MemberPtr unit = Make();
  auto fireDebuff = std::make_shared<CategorySet>(CategorySet{"fire", "debuff"});
  auto debuffFire = std::make_shared<CategorySet>(CategorySet{"debuff", "fire", "fire"});
  ReactiveShare<bool> first = HMCommons::CanInteractReactive(unit, fireDebuff);
  ReactiveShare<bool> second = HMCommons::CanInteractReactive(unit, debuffFire);
  ReactiveShare<bool> other = HMCommons::CanInteractReactive(unit, nullptr);
  EXPECT_EQ(first.obj, second.obj);  // the same names in another order, one repeated
  EXPECT_NE(first.obj, other.obj);
  // Two watches for three askers: one for the fire and debuff names, one for no categories at all.
  EXPECT_EQ(unit->ClearFlags().Count(), 2u);

  // One holder letting go leaves the other's watch live.
  first.Dispose();
  OSetMeta::Do(unit, "immune_debuff", Any(true));
  EXPECT_FALSE(second.obj->Value());
  EXPECT_TRUE(other.obj->Value());

  second.Dispose();
  other.Dispose();
  EXPECT_EQ(unit->ClearFlags().Count(), 0u);
  // Asked again, it starts from the flags as they stand.
  ReactiveShare<bool> again = HMCommons::CanInteractReactive(unit, fireDebuff);
  // "immune_debuff" was set during the earlier watch and still stands, so the new watch has to
  // read it at the start instead of assuming true.
  EXPECT_FALSE(again.obj->Value());
}

TEST_F(Rules, RepeatFiresExtraShotsATenthOfASecondApart) {
  struct Case {
    float chance, cap;
    int count;
  };
  // The cap is cut down to a whole number and held to 10: 3.7 gives 3, 25 gives 10, 0.5 gives
  // none. A chance of 1 succeeds at each roll, which makes the counts exact.
  for (const Case c : {Case{1, 3.7f, 3}, Case{1, 25, 10}, Case{0, 5, 0}, Case{1, 0.5f, 0}}) {
    MemberPtr src = Make(), dest = Make();
    FloatValue chance = Float(c.chance), cap = Float(c.cap);
    src->Ivs().Set("repeatChance+", chance);
    src->Ivs().Set("repeatCap+", cap);
    std::vector<int> shots;
    EXPECT_EQ(Repeat::Do(Context::Make(src, dest), [&](int i) { shots.push_back(i); }), c.count);
    // The first shot is fired inside the call; the extras wait for frames. They write through a
    // reference to shots, so the steps below must run them all before this iteration ends.
    EXPECT_EQ(shots, std::vector<int>{0});
    Step(c.count * 7 + 1, 1.0f / 60);  // a little past count tenths of a second
    EXPECT_EQ(shots.size(), static_cast<size_t>(c.count + 1)) << c.cap;
  }
  MemberPtr src = Make(), dest = Make();
  src->Ivs().Set("repeatChance+", Float(1));
  src->Ivs().Set("repeatCap+", Float(5));
  std::vector<int> shots;
  Repeat::Do(Context::Make(src, dest), [&](int i) { shots.push_back(i); });
  // 13 frames are about 0.22 seconds, enough for the shots at 0.1 and 0.2. The shot due at 0.3
  // finds the destination destroyed, and the remaining ones do not come either.
  Step(13, 1.0f / 60);
  dest->Destroy();
  Step(30, 1.0f / 60);
  EXPECT_EQ(shots, (std::vector<int>{0, 1, 2}));
}

TEST_F(Rules, ModifiersFollowTheHeroLevelAndTheTargetsImmunity) {
  MemberPtr hero = Make(), item = Make(hero), target = Make();
  OSetMeta::Do(hero, "isHero", Any(true));
  OSetMeta::Do(hero, "level", Any(4));
  auto perLevel = std::make_shared<DisposableIV>("damage+", 0.15f, 0.05f);
  // The hero is found above the item that gives the modifier, not above the target. At level 4 the
  // value is 0.15 + 4 * 0.05 = 0.35, and at level 5 it is 0.4.
  Disposable on = perLevel->Do(target, item);
  EXPECT_FLOAT_EQ(target->Ivs().Get("damage+"), 0.35f);
  OSetMeta::Do(hero, "level", Any(5));
  EXPECT_FLOAT_EQ(target->Ivs().Get("damage+"), 0.4f);
  on.Dispose();
  EXPECT_FLOAT_EQ(target->Ivs().Get("damage+"), 0);

  auto guarded = std::make_shared<DisposableIV>("itemFrequency%", 0.3f, std::nullopt, Name(),
                                                Name(), Name(), "itemDebuff");
  Disposable off = guarded->Do(target, item);
  // A percent modifier reads as a factor: 1 + 0.3 with it, 1 without. Immunity takes it off and
  // the end of immunity puts it back.
  EXPECT_FLOAT_EQ(target->Ivs().Get("itemFrequency%"), 1.3f);
  OSetMeta::Do(target, "immune_itemDebuff", Any(true));
  EXPECT_FLOAT_EQ(target->Ivs().Get("itemFrequency%"), 1);
  OSetMeta::Do(target, "immune_itemDebuff", Any(false));
  EXPECT_FLOAT_EQ(target->Ivs().Get("itemFrequency%"), 1.3f);
  OSetMeta::Do(target, "immune_itemDebuff", Any(true));
  off.Dispose();  // immune: nothing left to take off
  // Disposing must also end the watch on the immunity, or lifting it here would bring the modifier
  // back with no handle left to remove it.
  OSetMeta::Do(target, "immune_itemDebuff", Any(false));
  EXPECT_FLOAT_EQ(target->Ivs().Get("itemFrequency%"), 1);

  ReactiveShare<float> alone = DVCommons::LevelBasedValue(target, 0.1f, 0.05f);
  EXPECT_FLOAT_EQ(alone.obj->Value(), 0.1f);  // no hero above: the base alone
}

}  // namespace
}  // namespace tamsel
