/*
 * Checks values computed from other reactive values through Select, CombineLatest and Derive.
 * Setting an input recomputes the result, and subscribers hear of it only if it differs from
 * before. A derived value keeps its inputs alive and watches them until it is dropped, which may
 * even happen inside one of its own pushes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/derived_value.h"

namespace tamsel {
namespace {

TEST(DerivedValues, SelectFollowsItsInputAndPushesOnlyWhenTheResultMoves) {
  auto life = std::make_shared<ReactiveValue<float>>(10.0f);
  auto alive = Select(life, [](float v) { return v > 0; });
  std::vector<bool> seen;
  Disposable sub = alive->Subscribe([&](const bool& v) { seen.push_back(v); });
  // Subscribing already delivered true for 10. Then 5 keeps it true, 0 makes it false, -3 keeps it
  // false and 2 makes it true again: three entries for five inputs.
  life->Set(5);
  life->Set(0);
  life->Set(-3);
  life->Set(2);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST(DerivedValues, CombineLatestRecomputesWhenAnyInputPushes) {
  auto base = std::make_shared<ReactiveValue<float>>(2.0f);
  auto factor = std::make_shared<ReactiveValue<int>>(3);
  auto total =
      CombineLatest([](float b, int f) { return b * static_cast<float>(f); }, base, factor);
  std::vector<float> seen;
  Disposable sub = total->Subscribe([&](const float& v) { seen.push_back(v); });
  // The total starts at 2 * 3 = 6, goes to 4 * 3 = 12 and then to 4 * 1 = 4. Setting the factor to
  // 1 again pushes nothing.
  base->Set(4);
  factor->Set(1);
  factor->Set(1);
  EXPECT_EQ(seen, (std::vector<float>{6, 12, 4}));
}

TEST(DerivedValues, DeriveFoldsAListOfInputs) {
  std::vector<std::shared_ptr<ReactiveValue<bool>>> conds = {
      std::make_shared<ReactiveValue<bool>>(true), std::make_shared<ReactiveValue<bool>>(false)};
  // The function reads the inputs itself; the list after it only names what to watch, and a null
  // entry there is tolerated.
  auto all = Derive(
      [conds] {
        for (const auto& c : conds) {
          if (!c->Value()) return false;
        }
        return true;
      },
      {conds[0], conds[1], nullptr});
  int pushes = 0;
  Disposable sub = all->SubscribeChanges([&](const bool&) { ++pushes; });
  EXPECT_FALSE(all->Value());
  conds[1]->Set(true);
  EXPECT_TRUE(all->Value());
  EXPECT_EQ(pushes, 1);
}

TEST(DerivedValues, TheDerivedValueOwnsTheChainAndDroppingItEndsTheWatching) {
  auto input = std::make_shared<ReactiveValue<int>>(1);
  std::weak_ptr<ReactiveValue<int>> weakInput = input;
  auto doubled = Select(input, [](int v) { return v * 2; });
  auto writer = input;  // the only other owner of the input
  input.reset();
  EXPECT_FALSE(weakInput.expired());  // kept by the derived value
  // The derived value holds a single subscription on its input, which must go away together with
  // it.
  EXPECT_EQ(writer->SubscriberCount(), 1u);
  doubled.reset();
  EXPECT_EQ(writer->SubscriberCount(), 0u);
}

TEST(DerivedValues, ADerivedValueDroppedByItsOwnSubscriberDuringAPush) {
  auto input = std::make_shared<ReactiveValue<int>>(1);
  auto derived = Select(input, [](int v) { return v + 1; });
  std::vector<int> seen;
  // The lambda resets the test's only owning pointer in mid-push. The second subscriber must still
  // get 6, so the push may not depend on that pointer.
  Disposable a = derived->SubscribeChanges([&](const int&) { derived.reset(); });
  Disposable b = derived->SubscribeChanges([&](const int& v) { seen.push_back(v); });
  input->Set(5);
  EXPECT_EQ(seen, (std::vector<int>{6}));
  EXPECT_EQ(input->SubscriberCount(), 0u);
  input->Set(6);  // nothing is left to call
  EXPECT_EQ(seen.size(), 1u);
}

TEST(DerivedValues, AWatcherThatWritesAnInputSeesTheLatestResultLast) {
  auto a = std::make_shared<ReactiveValue<int>>(0);
  auto b = std::make_shared<ReactiveValue<int>>(0);
  auto sum = CombineLatest([](int x, int y) { return x + y; }, a, b);
  std::vector<int> first, second;
  Disposable w1 = sum->SubscribeChanges([&](const int& v) {
    first.push_back(v);
    // This write starts a nested push of 11 while 1 is still being delivered. The second watcher
    // gets 11 from it, and the outer push must then skip the outdated 1.
    if (v == 1) b->Set(10);
  });
  Disposable w2 = sum->SubscribeChanges([&](const int& v) { second.push_back(v); });
  a->Set(1);
  EXPECT_EQ(first, (std::vector<int>{1, 11}));
  EXPECT_EQ(second, (std::vector<int>{11}));
  EXPECT_EQ(sum->Value(), 11);
}

}  // namespace
}  // namespace tamsel
