/*
 * Checks the nodes that read state from members and contexts, and two small tables used for draws
 * and lookups. Meta, resource and data readers return the type's default when a key is missing or
 * holds another type, and walk to the parent when asked to recurse. Pickers choose which member a
 * reader works on, and the pick nodes combine the two. Live readers are also checked for what they
 * hold: a share keeps its key alive, and disposing it must release that hold.
 */
#include <gtest/gtest.h>

#include "framework/progressive_dictionary.h"
#include "framework/values/member_pickers.h"
#include "framework/values/meta_reader.h"
#include "framework/values/pick_values.h"
#include "framework/values/state_readers.h"
#include "framework/values/value_fixture.h"
#include "framework/weighted_pool.h"
#include "support/one_address.h"

namespace tamsel {
namespace {

using testing::Const;
using testing::LiveInput;
using testing::OneAddress;
using Readers = testing::ValueTest;

// The share returned by Get lives just for this statement. A value that is not null outlasts it,
// which is why later reads in these tests still find it.
void SetMeta(const MemberPtr& m, Name key, Any value) { m->Meta().Get(key).obj->Set(value); }

TEST_F(Readers, MetaReadsOnlyItsOwnTypeAndAPresentKeyEndsTheWalk) {
  MemberPtr grand = Member(), parent = Member(grand), child = Member(parent);
  SetMeta(child, "level", 3);
  EXPECT_EQ(DVMeta<int>::GetOrDefault(child, "level", false), 3);
  // The stored value is an int, and a read as float or bool gives the default instead of
  // converting it.
  EXPECT_EQ(DVMeta<float>::GetOrDefault(child, "level", false), 0.0f);
  EXPECT_FALSE(DVMeta<bool>::GetOrDefault(child, "level", false));

  SetMeta(grand, "k", 7);
  {
    // The held share keeps a null "k" on the parent. The walk from child stops there and answers
    // 0; once the share is gone, so is the key, and the walk reaches the 7 on grand.
    Share<AnyValue> watched = parent->Meta().Get("k");  // null, but held
    EXPECT_EQ(DVMeta<int>::GetOrDefault(child, "k", true), 0);
  }
  EXPECT_EQ(DVMeta<int>::GetOrDefault(child, "k", true), 7);
  EXPECT_EQ(DVMeta<int>::GetOrDefault(nullptr, "k", true), 0);

  // No guid was set here: reading the key produces one, and the second read must return the same
  // text.
  MaybeText guid = DVMeta<MaybeText>::GetOrDefault(child, "guid", false);
  ASSERT_TRUE(guid);
  EXPECT_EQ(guid->size(), 22u);
  EXPECT_EQ(DVMeta<MaybeText>::GetOrDefault(child, "guid", false), guid);
  // A guid is text, so a read as bool gives false, yet the key is present on the parent
  // afterwards.
  EXPECT_FALSE(DVMeta<bool>::GetOrDefault(parent, "guid", false));
  EXPECT_TRUE(parent->Meta().Peek("guid"));
}

TEST_F(Readers, LiveMetaViewsAreSharedPerMemberKeyAndType) {
  MemberPtr m = Member();
  ReactiveShare<int> first = DVMeta<int>::GetOrDefaultReactive(m, "level");
  ReactiveShare<int> second = DVMeta<int>::GetOrDefaultReactive(m, "level");
  ReactiveShare<float> asFloat = DVMeta<float>::GetOrDefaultReactive(m, "level");
  EXPECT_EQ(first.obj.get(), second.obj.get());
  EXPECT_EQ(m->Meta().ShareCount("level"), 2);  // one for each type's view
  SetMeta(m, "level", 4);
  // Both int shares point at one view, so disposing the first must not stop the second from
  // following.
  first.Dispose();
  EXPECT_EQ(second.obj->Value(), 4);
  EXPECT_EQ(asFloat.obj->Value(), 0.0f);
  second.Dispose();
  // With both int shares gone, a new request has to yield a working view that starts from the
  // current value.
  ReactiveShare<int> fresh = DVMeta<int>::GetOrDefaultReactive(m, "level");
  EXPECT_NE(fresh.obj.get(), nullptr);
  EXPECT_EQ(fresh.obj->Value(), 4);

  ReactiveShare<MemberPtr> target = DVMeta<MemberPtr>::GetOrDefaultReactive(m, "target");
  EXPECT_TRUE(m->Meta().Peek("target"));
  SetMeta(m, "target", m);
  EXPECT_EQ(target.obj->Value(), m);
  // A member stored in its own meta owns itself through a shared pointer; clearing the key breaks
  // that cycle.
  SetMeta(m, "target", Any());
  EXPECT_EQ(DVMeta<int>::GetOrDefaultReactive(nullptr, "x").obj->Value(), 0);
}

TEST_F(Readers, ALiveMetaViewIsNeverGivenToAMemberMadeWhereItsOwnerLay) {
  // Builds both members at one address. A view cache that went by address alone would hand the
  // first member's view to the second.
  OneAddress piece;
  MemberPtr first = piece.Make<HierarchyMember>();
  SetMeta(first, "level", 3);
  ReactiveShare<int> old = DVMeta<int>::GetOrDefaultReactive(first, "level");  // still held
  first->Destroy();
  first.reset();

  MemberPtr second = piece.Make<HierarchyMember>();
  // Without the same address being reused, the checks below would prove nothing.
  ASSERT_TRUE(piece.LastReused());
  SetMeta(second, "level", 5);
  ReactiveShare<int> view = DVMeta<int>::GetOrDefaultReactive(second, "level");
  EXPECT_NE(view.obj.get(), old.obj.get());
  EXPECT_EQ(view.obj->Value(), 5);
  SetMeta(second, "level", 6);
  EXPECT_EQ(view.obj->Value(), 6);
  // The old view keeps its last value and does not pick up the new member's writes.
  EXPECT_EQ(old.obj->Value(), 3);
  view.Dispose();
  old.Dispose();
  // These members were not made through Member(), so the fixture does not destroy them.
  second->Destroy();
}

TEST_F(Readers, ResourcesAreReadWithoutBeingMade) {
  MemberPtr m = Member();
  EXPECT_EQ(DVResource::GetOrDefault(m, "mana"), 0.0f);
  // A one-off read of a missing resource must not create it. A live read does, for as long as its
  // share is held.
  EXPECT_EQ(m->Resources().Peek("mana"), nullptr);
  {
    ReactiveShare<float> live = DVResource::GetOrDefaultReactive(m, "mana");
    EXPECT_NE(m->Resources().Peek("mana"), nullptr);
  }
  EXPECT_EQ(m->Resources().Peek("mana"), nullptr);
}

TEST_F(Readers, ContextDataByDepthAndRecursion) {
  auto root = Context::Make(nullptr, nullptr);
  root->Data().Insert("flag", Any(true));
  root->Data().Insert("n", Any(2.5f));
  auto middle = Context::Make(nullptr, nullptr, root);
  // The null "flag" here hides the true on root: a key that is present ends the walk even when its
  // value is null.
  middle->Data().Insert("flag", Any());
  middle->Data().Insert("key", Any(std::string("n")));
  auto leaf = Context::Make(nullptr, nullptr, middle);

  EXPECT_FALSE(DVData<bool>::GetOrDefault(leaf, "flag", true));
  EXPECT_EQ(DVData<float>::GetOrDefault(leaf, "n", true), 2.5f);
  EXPECT_EQ(DVData<float>::GetOrDefault(leaf, "n", false), 0.0f);
  EXPECT_EQ(DVData<int>::GetOrDefault(leaf, "n", true), 0);

  DVData<float> deep;
  deep.key = "n";
  // From leaf, depth 2 is root and depth 3 runs past the end of the chain, which gives the
  // default.
  deep.contextDepth = 3;
  EXPECT_EQ(deep.Get(leaf), 0.0f);
  deep.contextDepth = 2;
  EXPECT_EQ(deep.Get(leaf), 2.5f);
  // The key is computed on the given context, not the ancestor.
  auto keyReader = std::make_shared<DVData<MaybeText>>();
  // Read from leaf, "key" is found on middle and gives "n", which is then looked up on root. Root
  // itself has no "key", so working out the key there would fail.
  keyReader->key = "key";
  keyReader->recursive = true;
  deep.key = "missing";
  deep.key_D = keyReader;
  EXPECT_EQ(deep.Get(leaf), 2.5f);
}

TEST_F(Readers, PickersReachMembersUpBothChains) {
  MemberPtr root = Member(), child = Member(root), source = Member();
  auto earlier = Context::Make(source, root);
  auto now = Context::Make(nullptr, child, earlier);
  struct Case {
    int contextDepth;
    bool fromSource;
    int ancestorDepth;
    MemberPtr expected;
  };
  // Depth 1 moves to the earlier context, whose dest is root and whose source is source. The third
  // case asks for root's parent, which does not exist, so the answer is null.
  for (const Case& c : {Case{0, false, 0, child}, Case{0, false, 1, root},
                        Case{1, false, 1, nullptr}, Case{1, true, 0, source}}) {
    DVHMPicker picker;
    picker.contextDepth = c.contextDepth;
    picker.fromSource = c.fromSource;
    picker.ancestorDepth = c.ancestorDepth;
    EXPECT_EQ(picker.Get(now), c.expected) << c.contextDepth << c.fromSource << c.ancestorDepth;
  }

  child->categories = std::make_shared<CategorySet>(CategorySet{"fire", "spell"});
  EXPECT_EQ(DVHMCategories().Get(now), child->categories);

  auto nobody = std::make_shared<DVHMsPicker>();
  // Without a picker the result is absent, which differs from an empty set.
  EXPECT_EQ(nobody->Get(now), std::nullopt);
  nobody->picker = std::make_shared<DVHMPicker>();
  nobody->condition = Const(false);  // never applied to a picked member
  EXPECT_EQ(nobody->Get(now)->Size(), 1u);
}

TEST_F(Readers, PickEvaluatesOnAnotherMemberAndFullPickFollowsIt) {
  MemberPtr parent = Member(), child = Member(parent), other = Member();
  SetMeta(parent, "damage", 3.0f);
  SetMeta(other, "damage", 5.0f);
  auto damage = std::make_shared<DVMeta<float>>();
  damage->key = "damage";

  DVPick<float> pick;
  auto up = std::make_shared<DVHMPicker>();
  // From child, one ancestor up is parent, so the pick reads 3 even though child has no "damage".
  up->ancestorDepth = 1;
  pick.hm_D = up;
  pick.dynamicValue = damage;
  EXPECT_EQ(pick.Get(On(child)), 3.0f);
  pick.hm_D = Const(MemberPtr());
  // When no member is picked, the value's default is returned.
  EXPECT_EQ(pick.Get(On(child)), 0.0f);

  LiveInput<MemberPtr> who(parent);
  DVPickFullReactive<float> full;
  full.hm_Propunsafe = who.node;
  full.dynamicValue = damage;
  ReactiveShare<float> share = full.GetReactive(On(child));
  EXPECT_EQ(share.obj->Value(), 3.0f);
  who.value->Set(other);
  EXPECT_EQ(share.obj->Value(), 5.0f);
  // Switching to other must drop the hold on parent's key, so the later write of 9 changes
  // nothing.
  EXPECT_EQ(parent->Meta().ShareCount("damage"), 0);
  SetMeta(parent, "damage", 9.0f);
  EXPECT_EQ(share.obj->Value(), 5.0f);
  share.Dispose();
  EXPECT_EQ(other->Meta().ShareCount("damage"), 0);
  EXPECT_EQ(who.value->SubscriberCount(), 0u);
}

TEST(WeightedPool, DrawsSkipExclusionsByWeight) {
  WeightedRandomPool<int> pool;
  pool.Add(1, 1);
  pool.Add(2, 2);
  pool.Add(3, 3);
  // A duplicate is refused; its weight is not added to the existing entry.
  EXPECT_THROW(pool.Add(2, 5), ArgumentError);
  EXPECT_EQ(pool.TotalWeight(), 6);
  std::unordered_set<int> skipB{2};
  // The running totals are 1, 3 and 6, so 2.5 falls to element 2. Leaving out 2 closes the gap to
  // 1 and 4, and the same draw gives 3.
  EXPECT_EQ(pool.Pick(2.5, nullptr), 2);
  EXPECT_FLOAT_EQ(pool.DrawTop(&skipB), 4 - WeightedRandomPool<int>::Epsilon);
  EXPECT_EQ(pool.Pick(2.5, &skipB), 3);
  std::unordered_set<int> all{1, 2, 3};
  EXPECT_FALSE(pool.HasElements(&all));
  // With everything excluded, Get returns the type's default, while an empty pool throws.
  EXPECT_EQ(pool.Get(&all), 0);

  pool.Remove(2);
  EXPECT_EQ(pool.TotalWeight(), 4);
  // Removal has to rebuild the later totals: element 3 now ends at 4 instead of 6.
  EXPECT_EQ(pool.Cumulative()[1].second, 4);

  WeightedRandomPool<int> zero;
  zero.Add(1, 1);
  zero.Add(2, 0);
  std::unordered_set<int> skipA{1};
  // A zero weight does not stop an element from being drawn when it is the one candidate left.
  EXPECT_EQ(zero.Get(&skipA), 2);
  zero.Clear();
  EXPECT_THROW(zero.Get(), InvalidOperationError);
}

struct Steps final : ProgressiveDictionary<int, int> {
  Map data;
  Steps() {
    data.Insert(1, 2);
    data.Insert(30, 3);
    data.Insert(60, 4);
  }
  // A key, not an answer: a fresh table asked for 45 gives 2, the entry stored under 1.
  int Initial() const override { return 1; }
  const Map& Data() const override { return data; }
};

TEST(ProgressiveTable, AnswersAMissingKeyWithTheLastAnswer) {
  Steps rising;
  for (int key : {1, 29, 30, 59, 60, 70}) {
    // Get remembers its last answer, so the order of calls matters. Here 29 repeats the 2 found at
    // 1, and 59 repeats the 3 found at 30.
    EXPECT_EQ(rising.Get(key), key < 30 ? 2 : key < 60 ? 3 : 4) << key;
  }
  Steps jumping;
  EXPECT_EQ(jumping.Get(45), 2);
  EXPECT_EQ(jumping.Get(30), 3);
  // 10 gives 3, not 2, because the last answer counts and not the nearest lower key.
  EXPECT_EQ(jumping.Get(10), 3);
}

}  // namespace
}  // namespace tamsel
