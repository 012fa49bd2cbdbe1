/*
 * Checks how modifiers set along a chain of members combine into one value. The last character of
 * a key chooses the rule, and each modifier from the member up through its ancestors that matches
 * the category and resource takes part. Get computes the value once, while GetReactive gives a
 * live one that pushes when a modifier is added, removed or changed. The last two tests build on
 * this: a resource's maximum is calculated from its base and its modifiers, and the resource
 * follows when that maximum moves.
 */
#include "framework/hierarchy/inherited_values.h"

#include <gtest/gtest.h>

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/error.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

Modifier Value(float v) { return std::make_shared<ReactiveValue<float>>(v); }

class Stats : public testing::EngineTest {
 protected:
  MemberPtr parent = std::make_shared<HierarchyMember>();
  MemberPtr child = std::make_shared<HierarchyMember>();
  Stats() { child->SetHierarchyParent(parent); }
  ~Stats() override { parent->Destroy(); }
};

TEST_F(Stats, EachRuleFolds) {
  struct Case {
    const char* key;
    std::vector<float> values;
    float folded;
  };
  // With no modifiers a sum is 0 and the other three rules give 1, so an unmodified value stays as
  // it is. Otherwise % is 1 plus the sum (1 + 0.2 + 0.3 = 1.5), * the product and ~ the average
  // ((2 + 4) / 2 = 3).
  for (const Case& c : {Case{"a+", {}, 0}, Case{"a%", {}, 1}, Case{"a*", {}, 1}, Case{"a~", {}, 1},
                        Case{"b%", {0.2f, 0.3f}, 1.5f}, Case{"b*", {2, 3}, 6},
                        Case{"b~", {2, 4}, 3}, Case{"b+", {2, 3}, 5}}) {
    MemberPtr member = std::make_shared<HierarchyMember>();
    // Setting the same key again adds another modifier and does not replace the earlier one.
    for (float v : c.values) member->Ivs().Set(c.key, Value(v));
    EXPECT_FLOAT_EQ(member->Ivs().Get(c.key), c.folded) << c.key;
    EXPECT_FLOAT_EQ(member->Ivs().GetReactive(c.key).obj->Value(), c.folded) << c.key;
  }
}

TEST_F(Stats, CategoriesAndResourcesFilterWhatCounts) {
  parent->Ivs().Set("damage+", Value(2), "fire");
  parent->Ivs().Set("damage+", Value(1));
  parent->Ivs().Set("damage+", Value(10), Name(), "life");
  auto fire = std::make_shared<CategorySet>(CategorySet{"fire"});
  auto spell = std::make_shared<CategorySet>(CategorySet{"spell"});
  // The fire modifier and the one without a category both count: 2 + 1. For spell only the latter
  // is left.
  EXPECT_FLOAT_EQ(child->Ivs().Get("damage+", fire), 3);
  EXPECT_FLOAT_EQ(child->Ivs().Get("damage+", spell), 1);
  // A modifier set for a resource counts only when that resource is asked for, and the general 1
  // is not added to it.
  EXPECT_FLOAT_EQ(child->Ivs().Get("damage+", spell, "life"), 10);
  EXPECT_TRUE(spell->Contains(Name()));  // the caller's set gains the general category
}

TEST_F(Stats, LiveAggregateFollowsChangesAnywhereUpTheChain) {
  auto categories = std::make_shared<CategorySet>();
  Share<FloatValue> live = child->Ivs().GetReactive("speed*", categories);
  std::vector<float> pushes;
  Disposable watch = live.obj->SubscribeChanges([&](const float& v) { pushes.push_back(v); });
  auto onParent = std::make_shared<ReactiveValue<float>>(2.0f);
  parent->Ivs().Set("speed*", onParent);
  child->Ivs().Set("speed*", Value(3));
  onParent->Set(4);
  onParent->Set(4);  // no change, no push
  parent->Ivs().Clear("speed*", onParent);
  // Parent 2, then times the child's 3 gives 6, then 4 * 3 = 12, and 3 once the parent's is
  // cleared. The starting value of 1 is not pushed.
  EXPECT_EQ(pushes, (std::vector<float>{2, 6, 12, 3}));
  EXPECT_FLOAT_EQ(child->Ivs().Get("speed*", categories), 3);
}

TEST_F(Stats, ClearOfTheLastModifierDropsItsList) {
  // Kept in a variable because Clear is given the modifier that was set, not its number.
  Modifier v = Value(1);
  parent->Ivs().Clear("x+", Value(1));  // never set: nothing changes
  parent->Ivs().Set("x+", v);
  parent->Ivs().Clear("x+", v);
  EXPECT_EQ(parent->Ivs().ResourceStores().Count(), 0u);
}

TEST_F(Stats, UnknownRuleFailsOnReadOnly) {
  // Setting does not check the rule; reading does, and GetReactive fails when called, not when its
  // value is first used.
  child->Ivs().Set("bad", Value(1));
  EXPECT_THROW(child->Ivs().Get("bad"), ArgumentError);
  EXPECT_THROW((void)child->Ivs().GetReactive("bad"), ArgumentError);
  EXPECT_THROW(child->Ivs().Get(""), ArgumentError);
}

TEST_F(Stats, CalculatedMaximumKeepsLifeInProportion) {
  MemberPtr monster = std::make_shared<HierarchyMember>();
  monster->Resources().Get("life").obj->Set(40);
  monster->InitMaxResource("life", 100, monster->categories, false);
  auto max = [&] { return monster->Meta().Get("maxCalculated_life").obj->Value().As<float>(); };
  EXPECT_FLOAT_EQ(max(), 100);
  monster->Ivs().Set("max%", Value(0.5f), Name(), "life");
  EXPECT_FLOAT_EQ(max(), 150);
  // The maximum goes from 100 to 100 * (1 + 0.5) = 150, and life keeps its share of 40 percent:
  // 150 * 0.4 = 60.
  EXPECT_FLOAT_EQ(monster->Resources().Get("life").obj->Value(), 60);
}

TEST_F(Stats, CalculatedMaximumOnlyCutsDownWhenNotProportional) {
  MemberPtr patron = std::make_shared<HierarchyMember>();
  patron->InitMaxResource("population", 10, nullptr, true);
  Modifier two = Value(2);
  // Clearing the modifier lowers the maximum from 12 to 10. A population of 7 still fits and
  // stays, where a proportional cut would give about 5.8; 11 does not fit and drops to 10.
  for (auto [before, after] : {std::pair{7.0f, 7.0f}, std::pair{11.0f, 10.0f}}) {
    patron->Ivs().Set("max+", two, Name(), "population");
    EXPECT_FLOAT_EQ(patron->Meta().Get("maxCalculated_population").obj->Value().As<float>(), 12);
    patron->Resources().Get("population").obj->Set(before);
    patron->Ivs().Clear("max+", two, Name(), "population");
    EXPECT_FLOAT_EQ(patron->Resources().Get("population").obj->Value(), after);
  }
}

}  // namespace
}  // namespace tamsel
