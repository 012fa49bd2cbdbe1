/*
 * Checks how a ReactiveValue pushes to its subscribers, with most of the weight on what they may
 * do while a push is running: unsubscribe, subscribe, write, throw or drop the source. Subscribers
 * mostly append to a log, and a test compares that log with the exact expected sequence, so order,
 * repeats and gaps count. Taking the log also empties it, so each comparison covers only what was
 * pushed since the one before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reactive/reactive_value.h"

namespace tamsel {
namespace {

using Log = std::vector<std::string>;

/// A reactive int with a log that subscribers write "name:value" into.
class ReactiveValues : public ::testing::Test {
 protected:
  // Held by shared_ptr so that a test can drop it in mid-push and watch it go through a weak_ptr.
  // It starts at 1, which is where entries such as "a:1" come from.
  std::shared_ptr<ReactiveValue<int>> value = std::make_shared<ReactiveValue<int>>(1);
  Log log;
  // Members are destroyed in reverse order, so the bag goes before the log and the value that its
  // subscribers refer to.
  DisposableBag bag;

  // Uses Subscribe, not SubscribeChanges, so one entry with the current value is in the log before
  // this returns. The name is captured by copy because the argument may be a temporary.
  Disposable Logger(const std::string& name) {
    return value->Subscribe(
        [this, name](const int& v) { log.push_back(name + ":" + std::to_string(v)); });
  }
  Log Take() { return std::exchange(log, {}); }
};

TEST_F(ReactiveValues, SubscribeGivesTheCurrentValueAtOnceThenChangesInOrder) {
  bag += Logger("a");
  bag += Logger("b");
  // Nothing has been written yet: both entries come from the Subscribe calls themselves.
  EXPECT_EQ(Take(), (Log{"a:1", "b:1"}));
  value->Set(2);
  EXPECT_EQ(Take(), (Log{"a:2", "b:2"}));
  EXPECT_EQ(value->Value(), 2);
}

TEST_F(ReactiveValues, OnlyAChangePushesUnlessForced) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*write)(ReactiveValue<int>&);
    int pushes;
    int after;
  };
  // Each case starts from a fresh value of 1. Set compares first, so Set(1) pushes nothing and
  // Set(5) pushes once; the forced calls push once whether or not the value differs.
  const Case cases[] = {
      {"set equal", [](ReactiveValue<int>& v) { v.Set(1); }, 0, 1},
      {"set other", [](ReactiveValue<int>& v) { v.Set(5); }, 1, 5},
      {"force equal", [](ReactiveValue<int>& v) { v.SetAndForce(1); }, 1, 1},
      {"force other", [](ReactiveValue<int>& v) { v.SetAndForce(7); }, 1, 7},
      {"notify", [](ReactiveValue<int>& v) { v.ForceNotify(); }, 1, 1},
  };
  for (const Case& c : cases) {
    ReactiveValue<int> v(1);
    int pushes = 0;
    // Subscribe would count the current value too and make each result one too high.
    Disposable sub = v.SubscribeChanges([&](const int&) { ++pushes; });
    c.write(v);
    EXPECT_EQ(pushes, c.pushes) << c.what;
    EXPECT_EQ(v.Value(), c.after) << c.what;
  }
}

TEST_F(ReactiveValues, SubscribeChangesSkipsTheCurrentValueAndDisposingStops) {
  Disposable sub =
      value->SubscribeChanges([this](const int& v) { log.push_back(std::to_string(v)); });
  EXPECT_TRUE(Take().empty());
  value->Set(2);
  sub.Dispose();
  value->Set(3);
  EXPECT_EQ(Take(), (Log{"2"}));
  EXPECT_EQ(value->SubscriberCount(), 0u);
}

TEST_F(ReactiveValues, ASubscriberThatUnsubscribesDuringAPushStopsThere) {
  // Declared ahead of the lambdas, which capture the handles by reference and so can dispose one
  // that is assigned later.
  Disposable a, b, c;
  a = value->SubscribeChanges([&](const int& v) {
    log.push_back("a:" + std::to_string(v));
    // The lambda still uses its captures on the next line, so its closure has to survive its own
    // unsubscription until it returns.
    a.Dispose();  // itself
    c.Dispose();  // one not yet reached
  });
  b = value->SubscribeChanges([&](const int& v) {
    log.push_back("b:" + std::to_string(v));
    a.Dispose();  // one already called: harmless
  });
  c = value->SubscribeChanges([&](const int& v) { log.push_back("c:" + std::to_string(v)); });
  value->Set(2);
  value->Set(3);
  // In the push of 2, "a" removes itself and "c" before "c" is reached, yet "b" in between still
  // gets its turn. Only "b" is left for 3.
  EXPECT_EQ(Take(), (Log{"a:2", "b:2", "b:3"}));
  EXPECT_EQ(value->SubscriberCount(), 1u);
}

// Unsubscribing outside a push lets go of what the subscriber holds there and then, even while
// the emptied entries wait to be swept out of a long list; one whose captures unsubscribe a
// neighbour as they go leaves the list whole.
TEST_F(ReactiveValues, UnsubscribingLetsGoAtOnceAndKeepsTheOthersInOrder) {
  // Unsubscribes a neighbour from its destructor, so that one unsubscription starts another while
  // the first is still under way.
  struct Chained {
    Disposable* next = nullptr;
    ~Chained() {
      if (next) next->Dispose();
    }
  };
  const int count = 40;
  std::vector<Disposable> subs(count);
  std::vector<std::weak_ptr<Chained>> held;
  for (int i = 0; i < count; ++i) {
    // After this turn of the loop the subscriber's closure is the only owner of the token, so an
    // expired weak_ptr proves that the closure has been destroyed.
    auto token = std::make_shared<Chained>();
    held.push_back(token);
    subs[i] = value->SubscribeChanges([this, i, token](const int& v) {
      log.push_back(std::to_string(i) + ":" + std::to_string(v));
    });
  }
  held[10].lock()->next = &subs[11];  // dropping 10 drops 11 as well
  // Takes the first entry, the last, a run of three and some from the middle, in no sorted order.
  for (int i : {10, 3, 39, 0, 20, 21, 22}) {
    subs[i].Dispose();
    EXPECT_TRUE(held[i].expired()) << i;
  }
  EXPECT_TRUE(held[11].expired());
  // Seven are disposed by the loop and number 11 by the chain, which leaves 32 of the 40.
  EXPECT_EQ(value->SubscriberCount(), static_cast<size_t>(count - 8));
  value->Set(2);
  Log expected;
  for (int i = 0; i < count; ++i) {
    if (!held[i].expired()) expected.push_back(std::to_string(i) + ":2");
  }
  EXPECT_EQ(Take(), expected);
  // Eight of these are disposed for the second time, which must not lower the count again.
  for (int i = 0; i < count; ++i) subs[i].Dispose();
  EXPECT_EQ(value->SubscriberCount(), 0u);
  value->Set(3);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ReactiveValues, ANewcomerDuringAPushSeesEachValueOnce) {
  Disposable late;
  bag += value->SubscribeChanges([&](const int& v) {
    log.push_back("a:" + std::to_string(v));
    // The handle is empty only on the first push, so one newcomer is added and it stays
    // subscribed.
    if (!late) late = Logger("late");
  });
  bag += Logger("b");
  // Drops the "b:1" that Logger wrote on subscribing.
  Take();
  value->Set(2);
  // The newcomer gets 2 from its own Subscribe, ahead of "b", and the running push does not give
  // it 2 again. From the next push on it comes last.
  EXPECT_EQ(Take(), (Log{"a:2", "late:2", "b:2"}));
  value->Set(3);
  EXPECT_EQ(Take(), (Log{"a:3", "b:3", "late:3"}));
}

TEST_F(ReactiveValues, AWriteDuringAPushSupersedesIt) {
  // "a" raises every odd value by one; those after it never see the odd value.
  bag += value->SubscribeChanges([&](const int& v) {
    log.push_back("a:" + std::to_string(v));
    if (v % 2 == 1) value->Set(v + 1);
  });
  bag += value->SubscribeChanges([&](const int& v) { log.push_back("b:" + std::to_string(v)); });
  // Set(3) calls "a", which sets 4 from inside the push. The nested push gives 4 to both, and the
  // outer one then stops instead of handing the stale 3 to "b".
  value->Set(3);
  EXPECT_EQ(Take(), (Log{"a:3", "a:4", "b:4"}));
  EXPECT_EQ(value->Value(), 4);
}

TEST_F(ReactiveValues, WritingTheSameValueBackDoesNotLoop) {
  int calls = 0;
  bag += value->SubscribeChanges([&](const int& v) {
    ++calls;
    // The value is already 2 when the subscriber runs, so this Set finds no change. If it pushed,
    // it would call the same lambda again without end.
    value->Set(v);
  });
  value->Set(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(ReactiveValues, ANewcomerDuringAPushAlsoGetsANestedWrite) {
  Disposable late;
  bag += value->SubscribeChanges([&](const int& v) {
    // Keeps the nested push of 10 from subscribing and writing once more.
    if (v != 2) return;
    late = Logger("late");
    value->Set(10);
  });
  Take();
  value->Set(2);
  EXPECT_EQ(Take(), (Log{"late:2", "late:10"}));
}

TEST_F(ReactiveValues, DroppingTheSourceDuringAPushLetsThePushFinish) {
  std::weak_ptr<ReactiveValue<int>> weak = value;
  // Releases the only owner while Set is still running on the object.
  Disposable a = value->SubscribeChanges([&](const int&) { value.reset(); });
  Disposable b =
      value->SubscribeChanges([&](const int& v) { log.push_back("b:" + std::to_string(v)); });
  value->Set(2);
  // "b" comes after the subscriber that dropped the source, so its entry shows that the push went
  // on to the end.
  EXPECT_EQ(Take(), (Log{"b:2"}));
  // Both Disposables are still in scope here, so a subscription does not keep its source alive.
  EXPECT_TRUE(weak.expired());
  a.Dispose();  // after the source is gone: harmless
}

TEST_F(ReactiveValues, DroppingTheSourceInTheFirstPushOfASubscribe) {
  Disposable sub = value->Subscribe([&](const int& v) {
    log.push_back(std::to_string(v));
    // Here the source is dropped before Subscribe has even returned its Disposable.
    value.reset();
  });
  EXPECT_EQ(Take(), (Log{"1"}));
  EXPECT_EQ(value, nullptr);
}

TEST_F(ReactiveValues, AThrowingSubscriberEndsThePushAndLeavesTheValueWorking) {
  bool armed = true;
  bag += value->SubscribeChanges([&](const int&) {
    // Throws on the first call only, so the second write can show a normal push.
    if (std::exchange(armed, false)) throw std::runtime_error("boom");
  });
  bag += value->SubscribeChanges([&](const int& v) { log.push_back(std::to_string(v)); });
  EXPECT_THROW(value->Set(2), std::runtime_error);
  // The exception left Set before the second subscriber was reached.
  EXPECT_TRUE(Take().empty());
  value->Set(3);
  EXPECT_EQ(Take(), (Log{"3"}));
}

TEST_F(ReactiveValues, TheReadOnlyViewWatchesTheSameValue) {
  std::shared_ptr<ReadOnlyReactive<int>> view = value;
  Disposable sub = view->Subscribe([&](const int& v) { log.push_back(std::to_string(v)); });
  value->Set(4);
  EXPECT_EQ(view->Value(), 4);
  EXPECT_EQ(Take(), (Log{"1", "4"}));
}

TEST_F(ReactiveValues, ReferencesCompareByIdentityAndTypesWithoutEqualityAlwaysPush) {
  // Two separate pointers to equal numbers: setting "a" again is no change, while setting "b" is
  // one although both point to 1.
  auto a = std::make_shared<int>(1), b = std::make_shared<int>(1);
  ReactiveValue<std::shared_ptr<int>> ref(a);
  int pushes = 0;
  Disposable r = ref.SubscribeChanges([&](const auto&) { ++pushes; });
  ref.Set(a);
  ref.Set(b);
  EXPECT_EQ(pushes, 1);

  // Two std::function objects cannot be compared with each other, so even writing empty over empty
  // pushes. The counter carries on from 1.
  ReactiveValue<std::function<void()>> fn;
  Disposable f = fn.SubscribeChanges([&](const auto&) { ++pushes; });
  fn.Set(nullptr);
  EXPECT_EQ(pushes, 2);
}

}  // namespace
}  // namespace tamsel
