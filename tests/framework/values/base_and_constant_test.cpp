/*
 * Tests the nodes that compute a value from a context: context overrides, boxing, type names, live
 * shares, callbacks, caches, texts and arithmetic. Each test builds its nodes in code, evaluates
 * them and compares the results exactly. The tests of live values also keep the shares they are
 * given, change the inputs, and check what each share then shows and what disposing of it stops.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/register_types.h"
#include "framework/values/arithmetic_values.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "framework/values/value_fixture.h"
#include "platform/data/type_info.h"

namespace tamsel {
namespace {

using testing::Const;
using testing::LiveInput;
using testing::PushCount;
using ValueBase = testing::ValueTest;

/// Counts its evaluations and answers the destination's meta "n".
struct CountingMeta final : DynamicValue<float> {
  int evaluations = 0;
  float _Get(const ContextPtr& context) override {
    ++evaluations;
    return DVMeta<float>::GetOrDefault(context->dest, "n", false);
  }
};

// The override sits on the outer node, but the child is what reads the meta. Only `stored` has
// "n", so -4 from all three ways of evaluating shows that the child was given the override and not
// the caller's context.
TEST_F(ValueBase, OverrideContextReachesChildrenInEveryEvaluation) {
  MemberPtr asked = Member(), stored = Member();
  stored->Meta().Get("n").obj->Set(Any(4.0f));  // kept: the entry holds a non-default value
  auto negative = std::make_shared<DVNegativeReactive>();
  auto reader = std::make_shared<DVMeta<float>>();
  reader->key = "n";
  negative->value = reader;
  negative->ctxOverride = On(stored);

  EXPECT_EQ(negative->Get(On(asked)), -4.0f);
  EXPECT_EQ(negative->GetReactive(On(asked)).obj->Value(), -4.0f);
  EXPECT_EQ(negative->GetAsObject(On(asked)).As<float>(), -4.0f);
}

// A zero is a value and must stay one when boxed, while a null member or an absent text must box
// to nothing.
TEST_F(ValueBase, UntypedResultsBoxValuesAndKeepAbsence) {
  EXPECT_EQ(Const(0)->GetAsObject(nullptr).As<int>(), 0);
  EXPECT_FALSE(Const(MemberPtr())->GetAsObject(nullptr).HasValue());
  EXPECT_FALSE(Const(MaybeText())->GetAsObject(nullptr).HasValue());
  EXPECT_EQ(Const(MaybeText(""))->GetAsObject(nullptr).As<std::string>(), "");
}

TEST_F(ValueBase, ClosedTypeNamesAndGenericNamesAreOneKind) {
  framework::RegisterTypes();
  const TypeRegistry& types = TypeRegistry::Instance();
  for (auto [closed, generic] : std::vector<std::pair<const char*, const char*>>{
           {"DVConstantFloat", "DVConstant(float)"},
           {"DVMetaGameObject", "DVMeta(GameObject)"},
           {"DVCompareIntReactive", "DVCompareReactive(int)"},
           {"DVNonDefaultFuncString", "DVNonDefaultReactive(Func(string))"},
           {"DVHashSetStringContains", "DVHashSetContains(string)"}}) {
    const TypeInfo* a = types.Find(closed);
    ASSERT_NE(a, nullptr) << closed;
    // Compares pointers: both spellings must lead to the very same TypeInfo, not to two that look
    // alike.
    EXPECT_EQ(a, types.Find(generic)) << generic;
  }
  // A field of DV<float> accepts reactive and plain kinds alike.
  const TypeInfo* base = types.Of<DynamicValue<float>>();
  ASSERT_NE(base, nullptr);
  for (const char* kind : {"DVAddReactive", "DVMetaFloat", "DVRandom", "DVBranchReactive(float)"}) {
    ASSERT_NE(types.Find(kind), nullptr) << kind;
    EXPECT_TRUE(types.Find(kind)->IsA(*base)) << kind;
  }
}

// The same reader is listed twice, so each share of the sum holds two shares of "mana", and two
// sums hold four.
TEST_F(ValueBase, FoldedSharesAreIndependentAndReleaseTheirChildrenOnce) {
  MemberPtr m = Member();
  auto sum = std::make_shared<DVAddReactive>();
  auto reader = std::make_shared<DVResource>();
  reader->key = "mana";
  sum->numbers_Propunsafe = std::vector<DVR<float>>{reader, reader};
  {
    ReactiveShare<float> first = sum->GetReactive(On(m));
    ReactiveShare<float> second = sum->GetReactive(On(m));
    EXPECT_EQ(m->Resources().ShareCount("mana"), 4);
    first.Dispose();
    // A second Dispose must do nothing; if it released again, the count would drop below the two
    // that `second` still needs.
    first.Dispose();
    EXPECT_EQ(m->Resources().ShareCount("mana"), 2);
    m->Resources().Get("mana").obj->Set(3.0f);
    EXPECT_EQ(second.obj->Value(), 6.0f);
  }
  // Leaving the block destroyed `second`, which released the last two shares.
  EXPECT_EQ(m->Resources().ShareCount("mana"), 0);
}

TEST_F(ValueBase, ConstantReactivePassesItsValueThroughOrSnapshotsTheLiteral) {
  LiveInput<float> input(1);
  ReactiveShare<float> a = input.node->GetReactive(nullptr);
  ReactiveShare<float> b = input.node->GetReactive(nullptr);
  // The node hands out the input's own reactive, not a copy, so `b` still follows the input after
  // `a` is disposed.
  EXPECT_EQ(a.obj.get(), input.value.get());
  a.Dispose();
  input.value->Set(2);
  EXPECT_EQ(b.obj->Value(), 2);

  DVConstantReactive<float> literal;
  literal.value_Unsafe = 5;
  ReactiveShare<float> snapshot = literal.GetReactive(nullptr);
  // The literal was copied when the share was made, so this later change must not reach it.
  literal.value_Unsafe = 6;
  EXPECT_EQ(snapshot.obj->Value(), 5);
}

TEST_F(ValueBase, CallbacksCacheAndNonReactive) {
  DVFunc<float> func;
  func.func = [] { return 1.0f; };
  func.funcWithContext = [](const ContextPtr&) { return 2.0f; };
  // With both callbacks set, the one that takes the context wins; with neither, Get throws.
  EXPECT_EQ(func.Get(nullptr), 2.0f);
  EXPECT_THROW(DVFunc<float>().Get(nullptr), ArgumentMissingError);

  MemberPtr a = Member(), b = Member();
  b->Meta().Get("n").obj->Set(Any(9.0f));
  auto counting = std::make_shared<CountingMeta>();
  DVCache<float> cache;
  cache.val = counting;
  // The first result is kept whatever the context: `a` has no "n" and gives 0, and `b` then gets
  // that 0 although its own "n" is 9.
  EXPECT_EQ(cache.Get(On(a)), 0.0f);
  EXPECT_EQ(cache.Get(On(b)), 0.0f);
  EXPECT_EQ(counting->evaluations, 1);

  DVNonReactive<float> still;
  auto reader = std::make_shared<DVMeta<float>>();
  reader->key = "n";
  still.value = reader;
  // Reads 9 now and holds it, so setting the meta to 1 afterwards leaves the share at 9.
  ReactiveShare<float> held = still.GetReactive(On(b));
  b->Meta().Get("n").obj->Set(Any(1.0f));
  EXPECT_EQ(held.obj->Value(), 9.0f);

  DVDFunc<MaybeText> noFunction;
  // Here the function itself is absent, which gives no text instead of the error that DVFunc
  // throws.
  noFunction.func = Const(TextFunc());
  EXPECT_EQ(noFunction.Get(nullptr), std::nullopt);
}

TEST_F(ValueBase, TextsOfNumbersAndJoinedTexts) {
  struct Case {
    float value;
    const char* text;
  };
  // Floats show up to seven significant digits, so 12345678 is rounded to 1.234568E+07.
  for (const Case& c : {Case{0.1f, "0.1"}, Case{12345678.0f, "1.234568E+07"},
                        Case{0.00001f, "1E-05"}, Case{-2.5f, "-2.5"}}) {
    DVStringFrom<float> node;
    node.value = Const(c.value);
    EXPECT_EQ(node.Get(nullptr), c.text);
  }
  DVStringFrom<int> negative;
  negative.value = Const(-5);
  EXPECT_EQ(negative.Get(nullptr), "-5");

  // A list that was never set gives no value, unlike a list without entries; an absent text inside
  // a list is skipped.
  DVConcat concat;
  EXPECT_EQ(concat.Get(nullptr), std::nullopt);
  concat.strings = std::vector<DV<MaybeText>>{};
  EXPECT_EQ(concat.Get(nullptr), "");
  concat.strings =
      std::vector<DV<MaybeText>>{Const(MaybeText("a")), Const(MaybeText()), Const(MaybeText("b"))};
  EXPECT_EQ(concat.Get(nullptr), "ab");
}

TEST_F(ValueBase, Arithmetic) {
  auto list = [](std::vector<float> values) {
    std::vector<DV<float>> nodes;
    for (float v : values) nodes.push_back(Const(v));
    return nodes;
  };
  DVAdd add;
  add.numbers = list({0.1f, 0.2f, 0.3f});
  // The expected sum is made in double and narrowed once, so rounding happens only at the end.
  EXPECT_EQ(add.Get(nullptr), static_cast<float>(double(0.1f) + double(0.2f) + double(0.3f)));
  // An unset list gives 0, but a list without entries gives 1, the empty product. The live version
  // must agree.
  DVMult mult;
  EXPECT_EQ(mult.Get(nullptr), 0.0f);
  mult.numbers = list({});
  EXPECT_EQ(mult.Get(nullptr), 1.0f);
  DVMultReactive liveMult;
  EXPECT_EQ(liveMult.GetReactive(nullptr).obj->Value(), 0.0f);
  liveMult.numbers_Propunsafe = std::vector<DVR<float>>{};
  EXPECT_EQ(liveMult.GetReactive(nullptr).obj->Value(), 1.0f);

  DVAddInt ints;
  // One step past either end of int must throw instead of wrapping round.
  ints.numbers = std::vector<DV<int>>{Const(std::numeric_limits<int>::max()), Const(1)};
  EXPECT_THROW(ints.Get(nullptr), std::overflow_error);
  ints.numbers = std::vector<DV<int>>{Const(std::numeric_limits<int>::min()), Const(-1)};
  EXPECT_THROW(ints.Get(nullptr), std::overflow_error);

  // The remainder takes the sign of the dividend, so -7 by 3 is -1 and 7 by -3 is 1. Dividing by 0
  // gives the dividend back, and the lowest int by -1 gives 0, a case that C++ leaves undefined
  // for the plain operator.
  for (auto [v, d, expected] :
       std::vector<std::tuple<int, int, int>>{{-7, 3, -1},
                                              {7, -3, 1},
                                              {-7, 0, -7},
                                              {-7, -1, 0},
                                              {std::numeric_limits<int>::min(), -1, 0}}) {
    EXPECT_EQ(DVModulo::Remainder(v, d), expected) << v << " by " << d;
  }
  using R = DVRoundFloat::RoundType;
  // 3e9 is beyond int and stops at its top end, which as a float rounds up to 2147483648. NaN
  // gives 0.
  for (auto [v, type, expected] :
       std::vector<std::tuple<float, R, float>>{{-2.5f, R::Truncate, -2},
                                                {-2.5f, R::Ceil, -2},
                                                {-2.5f, R::Floor, -3},
                                                {3e9f, R::Truncate, 2147483648.0f},
                                                {NAN, R::Truncate, 0}}) {
    EXPECT_EQ(DVRoundFloat::Round(v, type), expected) << v;
  }
  // Checked by its sign bit, because -0 and 0 compare equal.
  EXPECT_FALSE(std::signbit(DVRoundFloat::Round(-0.5f, R::Truncate)));
  EXPECT_EQ(arithmetic::Inverse::Apply(0.0f), INFINITY);
}

TEST_F(ValueBase, LiveSumPushesOnlyRealChanges) {
  LiveInput<float> a(1), b(2);
  DVAddReactive sum;
  sum.numbers_Propunsafe = std::vector<DVR<float>>{a.node, b.node};
  ReactiveShare<float> share = sum.GetReactive(nullptr);
  PushCount<float> pushes(share);
  EXPECT_EQ(share.obj->Value(), 3);
  // The sum goes from 1 + 2 to 1 + 4, which is one push.
  b.value->Set(4);
  EXPECT_EQ(share.obj->Value(), 5);
  EXPECT_EQ(pushes.count, 1);
  a.value->SetAndForce(1);  // an entry pushes, the sum stays
  EXPECT_EQ(pushes.count, 1);
  share.Dispose();
  // The share is disposed, so this change must not reach the counter.
  a.value->Set(10);
  EXPECT_EQ(pushes.count, 1);
}

}  // namespace
}  // namespace tamsel
