/*
 * Checks the nodes that compare, combine, branch on and collect values, both as a one-off read
 * through Get and as a live value through GetReactive. In the live tests a LiveInput is written,
 * the share built from it is read back, and a PushCount shows whether the write reached
 * subscribers. A push is expected when the answer changes, not for every write to an input.
 * Several tests end by disposing the share and counting the subscribers left on the inputs, which
 * shows that the node let go of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/reactive_commons.h"
#include "framework/values/comparison_values.h"
#include "framework/values/logic_values.h"
#include "framework/values/set_values.h"
#include "framework/values/value_fixture.h"

namespace tamsel {
namespace {

using testing::Const;
using testing::LiveInput;
using testing::PushCount;
using Op = GenericComparisonOperator;
using Logic = testing::ValueTest;

/// The six operators' answers, in the order LTE, LT, EQ, NEQ, GT, GTE.
template <class T>
std::string Answers(const T& x, const T& y) {
  std::string out;
  // Casts 0 to 5 straight to Op, so the strings depend on the numeric order of the enumerators.
  // For example, "110100" means LTE, LT and NEQ hold, which is a plain "less than".
  for (int op = 0; op < 6; ++op) {
    out += GenericComparisonUtils<T>::Compare(static_cast<Op>(op), x, y) ? '1' : '0';
  }
  return out;
}

TEST(GenericComparison, FloatsAreApproximateOnlyForEquality) {
  const float tiny = std::numeric_limits<float>::denorm_min();
  struct Case {
    float x, y;
    const char* answers;
  };
  // The tolerance grows with the operands: near 1e6 a gap of 0.875 still counts as equal and 1.125
  // does not. Ordering stays exact, so 1e6 against 1e6 + 0.875 is both LT and EQ, yet not GTE.
  // Near zero the tolerance is tiny: 1e-7 differs from 0, while the smallest denormal does not.
  // Infinity minus itself is NaN, and infinity is expected to be NEQ to itself while LTE and GTE
  // hold.
  for (const Case& c :
       {Case{1.0000001f, 1, "001011"}, Case{1e6f, 1e6f + 0.875f, "111000"},
        Case{1e6f, 1e6f + 1.125f, "110100"}, Case{0, tiny, "111000"}, Case{0.0f, -0.0f, "101001"},
        Case{1e-7f, 0, "000111"}, Case{NAN, NAN, "000100"}, Case{INFINITY, INFINITY, "100101"}}) {
    EXPECT_EQ(Answers(c.x, c.y), c.answers) << c.x << " against " << c.y;
  }
}

TEST(GenericComparison, OrderedTypesHandleAbsenceAndOthersOnlyCompareForEquality) {
  // Two absent texts are equal but not ordered, so even LTE and GTE are false. Absent against
  // present answers true to NEQ alone.
  EXPECT_EQ(Answers<MaybeText>(std::nullopt, std::nullopt), "001000");
  EXPECT_EQ(Answers<MaybeText>(std::nullopt, "a"), "000100");
  EXPECT_EQ(Answers<MaybeText>("apple", "Banana"), "110100");  // by letter before case
  EXPECT_EQ(Answers<MaybeText>("a", "A"), "110100");
  EXPECT_EQ(Answers(false, true), "110100");
  EXPECT_EQ(Answers(-3, -3), "101001");

  // 3.0000002f is the float right after 3. NEQ holds, so vectors are compared exactly, without the
  // tolerance that floats get.
  EXPECT_TRUE(
      GenericComparisonUtils<Vec3>::Compare(Op::NEQ, Vec3(1, 2, 3), Vec3(1, 2, 3.0000002f)));
  EXPECT_THROW(GenericComparisonUtils<Vec3>::Compare(Op::GT, Vec3(0), Vec3(0)), NotSupportedError);
  auto a = std::make_shared<HierarchyMember>(), b = std::make_shared<HierarchyMember>();
  // Members compare by identity: two freshly made ones differ, and null equals null.
  EXPECT_TRUE(GenericComparisonUtils<MemberPtr>::Compare(Op::EQ, a, a));
  EXPECT_FALSE(GenericComparisonUtils<MemberPtr>::Compare(Op::EQ, a, b));
  EXPECT_TRUE(GenericComparisonUtils<MemberPtr>::Compare(Op::EQ, nullptr, nullptr));
  EXPECT_THROW(GenericComparisonUtils<MemberPtr>::Compare(Op::LT, a, b), NotSupportedError);
  // One past the last operator. The lookup has to throw rather than fall back to some comparison.
  EXPECT_THROW(GenericComparisonUtils<int>::Of(static_cast<Op>(6)), KeyNotFoundError);
}

TEST_F(Logic, ComparisonsTakeTheirDynamicOperandOverTheLiteral) {
  // These nodes are left at their defaults. Vec3 throws, so the default operator must be an
  // ordering one, as EQ and NEQ work on vectors.
  EXPECT_TRUE(DVCompare<float>().Get(nullptr));
  EXPECT_FALSE(DVCompare<MaybeText>().Get(nullptr));
  EXPECT_THROW(DVCompare<Vec3>().Get(nullptr), NotSupportedError);
  DVCompare<int> compare;
  compare.lhs = 5;
  // The dynamic 0 replaces the literal 5. The right side keeps its default, and 5 would not have
  // equalled it.
  compare.lhs_D = Const(0);
  compare.operator_ = Op::EQ;
  EXPECT_TRUE(compare.Get(nullptr));
}

TEST_F(Logic, LiveComparisonPushesWhenItFlips) {
  LiveInput<float> left(0), right(0);
  DVCompareReactive<float> neq;
  neq.lhs_Propunsafe = left.node;
  neq.rhs_Propunsafe = right.node;
  neq.operator_Unsafe = Op::NEQ;
  ReactiveShare<bool> share = neq.GetReactive(nullptr);
  // A second share of the same node, kept to show that disposing the first does not stop it.
  ReactiveShare<bool> other = neq.GetReactive(nullptr);
  PushCount<bool> pushes(share);
  EXPECT_FALSE(share.obj->Value());
  left.value->Set(0.5f);
  EXPECT_TRUE(share.obj->Value());
  // 0.5 and 0.7 both differ from 0, so the answer stays true and the count stays at one push.
  left.value->Set(0.7f);
  EXPECT_EQ(pushes.count, 1);
  share.Dispose();
  left.value->Set(0);
  EXPECT_FALSE(other.obj->Value());
  // The one subscriber left belongs to the share that is still held.
  EXPECT_EQ(left.value->SubscriberCount(), 1u);

  DVCompareReactive<Vec3> ordered;
  ordered.lhs_Propunsafe = std::make_shared<DVNonReactive<Vec3>>();
  std::static_pointer_cast<DVNonReactive<Vec3>>(ordered.lhs_Propunsafe)->value = Const(Vec3(0));
  ordered.rhs_Propunsafe = ordered.lhs_Propunsafe;
  // An unsupported operator is reported when the live value is built, before anyone reads it.
  EXPECT_THROW((void)ordered.GetReactive(nullptr), NotSupportedError);
}

TEST_F(Logic, AllOfStopsAtTheFirstFalseOnceAndFlipsLive) {
  bool reached = false;
  auto spy = std::make_shared<DVFunc<bool>>();
  spy->func = [&] { return reached = true; };
  DVAnd all;
  // The null condition counts as false and ends the walk, so the spy behind it must not run.
  all.conditions = std::vector<DV<bool>>{Const(true), nullptr, spy};
  EXPECT_FALSE(all.Get(nullptr));
  EXPECT_FALSE(reached);
  // An empty list is true, as no condition fails, but a list that was never set is an error.
  all.conditions = std::vector<DV<bool>>{};
  EXPECT_TRUE(all.Get(nullptr));
  EXPECT_THROW(DVAnd().Get(nullptr), ArgumentMissingError);

  LiveInput<bool> a(true), b(true), c(true);
  DVAndReactive live;
  live.conditions_Propunsafe = std::vector<DVR<bool>>{a.node, b.node, c.node};
  ReactiveShare<bool> share = live.GetReactive(nullptr);
  PushCount<bool> pushes(share);
  a.value->Set(false);
  // The result is already false, so a second false input causes no push. It turns true again only
  // once both a and b are back, giving two pushes in all.
  b.value->Set(false);
  EXPECT_EQ(pushes.count, 1);
  a.value->Set(true);
  EXPECT_FALSE(share.obj->Value());
  b.value->Set(true);
  EXPECT_TRUE(share.obj->Value());
  EXPECT_EQ(pushes.count, 2);

  // With no operand set, Not treats its input as false.
  EXPECT_TRUE(DVNot().Get(nullptr));
  EXPECT_TRUE(DVNotReactive().GetReactive(nullptr).obj->Value());
}

TEST_F(Logic, LiveBranchWatchesOnlyTheSelectedBranch) {
  LiveInput<bool> condition(true);
  LiveInput<float> then(1), otherwise(2);
  auto elseCalls = std::make_shared<int>(0);
  auto elseNode = std::make_shared<DVFuncReactive<float>>();
  // Counts how often the else branch is asked for a live value, which shows when it is built and
  // whether it is built again.
  elseNode->func = [elseCalls, &otherwise] {
    ++*elseCalls;
    return otherwise.node->GetReactive(nullptr);
  };
  DVBranchReactive<float> branch;
  branch.if_Propunsafe = condition.node;
  branch.then_Propunsafe = then.node;
  branch.else_Propunsafe = elseNode;
  ReactiveShare<float> share = branch.GetReactive(nullptr);
  EXPECT_EQ(share.obj->Value(), 1);
  EXPECT_EQ(*elseCalls, 0);
  condition.value->Set(false);
  EXPECT_EQ(share.obj->Value(), 2);
  // Writing to the branch that is not selected leaves the result alone, but the new value is there
  // once the condition returns to it.
  then.value->Set(5);
  EXPECT_EQ(share.obj->Value(), 2);
  condition.value->Set(true);
  EXPECT_EQ(share.obj->Value(), 5);
  condition.value->Set(false);
  // Selecting else a second time reuses the live value built the first time.
  EXPECT_EQ(*elseCalls, 1);
  share.Dispose();
  // Disposal must release the condition and both branches, including the one not selected at that
  // moment.
  EXPECT_EQ(then.value->SubscriberCount(), 0u);
  EXPECT_EQ(otherwise.value->SubscriberCount(), 0u);
  EXPECT_EQ(condition.value->SubscriberCount(), 0u);
}

TEST_F(Logic, SharesCombineIntoOneAllOf) {
  // Two empty shares leave nothing to combine. With just one filled, its own object is passed
  // through instead of being wrapped.
  EXPECT_THROW((void)ReactiveCommons::And(ReactiveShare<bool>()), NotSupportedError);
  auto single = std::make_shared<ReactiveValue<bool>>(true);
  ReactiveShare<bool> alone =
      ReactiveCommons::And(ReactiveShare<bool>(single), ReactiveShare<bool>());
  EXPECT_EQ(alone.obj.get(), single.get());

  auto a = std::make_shared<ReactiveValue<bool>>(true);
  auto b = std::make_shared<ReactiveValue<bool>>(false);
  ReactiveShare<bool> both = ReactiveCommons::And(ReactiveShare<bool>(a), ReactiveShare<bool>(b));
  PushCount<bool> pushes(both);
  EXPECT_FALSE(both.obj->Value());
  b->Set(true);
  EXPECT_TRUE(both.obj->Value());
  EXPECT_EQ(pushes.count, 1);
  both.Dispose();
  EXPECT_EQ(a->SubscriberCount(), 0u);
}

TEST_F(Logic, SetsAndTheirLiveForm) {
  auto text = [](const char* t) { return Const(MaybeText(t)); };
  DVHashSet<MaybeText> set;
  set.values = std::vector<DV<MaybeText>>{};
  // An empty list reads as a null set, not as a set of size 0. The live form at the end of this
  // test gives a real, empty set.
  EXPECT_EQ(set.Get(nullptr), nullptr);
  set.values = std::vector<DV<MaybeText>>{text("a"), text("b"), text("a")};
  EXPECT_EQ(set.Get(nullptr)->Size(), 2u);

  DVHashSetContains<MaybeText> contains;
  contains.set = Const(CategorySetPtr());
  contains.value = "a";
  EXPECT_FALSE(contains.Get(nullptr));
  contains.set = std::make_shared<DVHashSet<MaybeText>>(set);
  // "z" is not in the set, so a true answer proves that value_D was used.
  contains.value = "z";
  contains.value_D = text("b");
  EXPECT_TRUE(contains.Get(nullptr));

  DVHashSetReactive<MaybeText> live;
  live.values = std::make_shared<DVHashSetReactive<MaybeText>::Collection>();
  EXPECT_EQ(live.Get(nullptr), nullptr);
  LiveInput<MaybeText> x("a"), y("a"), z("c");
  live.values->collection->Add(x.node);
  live.values->collection->Add(y.node);
  ReactiveShare<CategorySetPtr> share = live.GetReactive(nullptr);
  PushCount<CategorySetPtr> pushes(share);
  EXPECT_EQ(share.obj->Value()->Size(), 1u);
  // Both inputs gave "a". When y moves to "b", "a" must stay because x still supplies it, so the
  // size goes from 1 to 2.
  y.value->Set("b");
  EXPECT_EQ(share.obj->Value()->Size(), 2u);
  EXPECT_EQ(pushes.count, 1);
  // The set shrinks to {b} and then grows back to {a, b}, which makes pushes two and three.
  x.value->Set("b");
  x.value->Set("a");
  EXPECT_EQ(pushes.count, 3);
  // A forced write of the same value notifies the node, but the set is unchanged and nothing is
  // pushed.
  y.value->SetAndForce("b");
  EXPECT_EQ(pushes.count, 3);
  // The collection can change while a share is held: an added node joins the set, and a removed
  // one leaves it and loses its subscriber.
  live.values->collection->Add(z.node);
  EXPECT_TRUE(share.obj->Value()->Contains("c"));
  live.values->collection->Remove(z.node);
  EXPECT_FALSE(share.obj->Value()->Contains("c"));
  EXPECT_EQ(z.value->SubscriberCount(), 0u);
  share.Dispose();
  EXPECT_EQ(x.value->SubscriberCount(), 0u);

  DVHashSetReactive<MaybeText> empty;
  empty.values = std::make_shared<DVHashSetReactive<MaybeText>::Collection>();
  EXPECT_EQ(empty.GetReactive(nullptr).obj->Value()->Size(), 0u);
}

TEST_F(Logic, NonDefaultTestsEachTypesEmptyValue) {
  auto test = [](auto value) {
    using T = decltype(value);
    DVNonDefault<T> node;
    node.value = Const(value);
    return node.Get(nullptr);
  };
  // A text node with no value set answers true, unlike one whose value is an absent text.
  EXPECT_TRUE(DVNonDefault<MaybeText>().Get(nullptr));
  EXPECT_TRUE(test(MaybeText("")));
  EXPECT_FALSE(test(MaybeText()));
  EXPECT_FALSE(test(MemberPtr()));
  EXPECT_FALSE(test(Vec4(0)));
  // One nonzero component is enough to make a vector non-default.
  EXPECT_TRUE(test(Vec4(0, 0, 0, 1)));

  LiveInput<MemberPtr> member(nullptr);
  DVNonDefaultReactive<MemberPtr> live;
  live.value = member.node;
  ReactiveShare<bool> share = live.GetReactive(nullptr);
  EXPECT_FALSE(share.obj->Value());
  auto someone = std::make_shared<HierarchyMember>();
  member.value->Set(someone);
  EXPECT_TRUE(share.obj->Value());
  member.value->Set(nullptr);
  EXPECT_FALSE(share.obj->Value());
}

}  // namespace
}  // namespace tamsel
