/*
 * Exercises a callback list through a log that its callbacks append to. Each test adds lambdas,
 * holds the returned handles, invokes the list and compares the whole log, so wrong order, repeats
 * and omissions all show up in one comparison. Several callbacks change the list while it is
 * running: they add, dispose, clear, invoke again or destroy the owner.
 */
#include "platform/core/callbacks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tamsel {
namespace {

using Log = std::vector<std::string>;

TEST(Callbacks, RunInOrderAndStopWhenTheirHandleGoes) {
  Callbacks<int> list;
  Log log;
  Disposable a = list.Add([&](int n) { log.push_back("a" + std::to_string(n)); });
  Disposable b = list.Add([&](int n) { log.push_back("b" + std::to_string(n)); });
  list.Invoke(1);
  b.Dispose();
  list.Invoke(2);
  {
    // The handle lives only for this block, and its destructor removes the callback: the third
    // pass logs a3 and c3, the fourth only a4.
    Disposable c = list.Add([&](int n) { log.push_back("c" + std::to_string(n)); });
    list.Invoke(3);
  }
  list.Invoke(4);
  EXPECT_EQ(log, (Log{"a1", "b1", "a2", "a3", "c3", "a4"}));
  EXPECT_EQ(list.Count(), 1u);
}

TEST(Callbacks, ChangesDuringAnInvocationTakeEffectAsPromised) {
  Callbacks<> list;
  Log log;
  // Declared before the first Add because the lambdas capture handles that are assigned later.
  Disposable first, second, third, added;
  first = list.Add([&] {
    log.push_back("first");
    second.Dispose();  // not called again, even in this pass
    // In the second pass the handle is already set, so this is skipped and the callback is not
    // added twice.
    if (!added) added = list.Add([&] { log.push_back("added"); });  // called from the next pass on
  });
  second = list.Add([&] { log.push_back("second"); });
  third = list.Add([&] {
    log.push_back("third");
    third.Dispose();  // removing itself while it runs
  });
  list.Invoke();
  list.Invoke();
  EXPECT_EQ(log, (Log{"first", "third", "first", "added"}));
}

TEST(Callbacks, NestedInvocationsAndClearingAreSafe) {
  Callbacks<int> list;
  Log log;
  DisposableBag bag;
  bag += list.Add([&](int depth) {
    log.push_back("outer" + std::to_string(depth));
    // Only depth 0 invokes again, so the nesting stops after one level. The inner pass logs outer1
    // and inner1 and clears the list; the outer pass then has nothing left to call, hence no
    // inner0.
    if (depth == 0) list.Invoke(1);
  });
  bag += list.Add([&](int depth) {
    log.push_back("inner" + std::to_string(depth));
    if (depth == 1) list.Clear();
  });
  bag += list.Add([&](int depth) { log.push_back("never" + std::to_string(depth)); });
  list.Invoke(0);
  EXPECT_EQ(log, (Log{"outer0", "outer1", "inner1"}));
  EXPECT_TRUE(list.Empty());
  bag.Dispose();  // handles from before the clear do nothing
}

TEST(Callbacks, ACallbackMayDropTheListItIsCalledFrom) {
  struct Owner {
    Callbacks<> onEvent;
  };
  auto owner = std::make_unique<Owner>();
  Log log;
  Disposable a = owner->onEvent.Add([&] {
    log.push_back("a");
    // Only the Owner dies here. The pointer and the log are locals of the test, so what the second
    // lambda captured by reference is still valid when it runs.
    owner.reset();
  });
  Disposable b = owner->onEvent.Add([&] { log.push_back("b"); });
  owner->onEvent.Invoke();
  EXPECT_EQ(log, (Log{"a", "b"})) << "the pass that was under way finishes";
  a.Dispose();  // the list is gone; its handles are harmless
  b.Dispose();
}

TEST(Callbacks, HandlesFollowAListThatMoves) {
  Callbacks<> original;
  int calls = 0;
  Disposable handle = original.Add([&] { ++calls; });
  // The handle was given out by the first list, yet it must remove the callback from the second:
  // one call before Dispose and none after.
  Callbacks<> moved = std::move(original);
  moved.Invoke();
  handle.Dispose();
  moved.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tamsel
