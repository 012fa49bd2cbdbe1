/*
 * Checks that a reactive list reports each change through separate streams for add, remove,
 * replace, move, reset and count. Most tests subscribe through Listen, change the list and compare
 * its items and the log of notices. Changes made inside a notice take effect on the list at once,
 * but are announced only after the current change has been fully reported. A subscriber that
 * replays the notices therefore stays in step with the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/reactive_collection.h"

namespace tamsel {
namespace {

using Log = std::vector<std::string>;
using Items = std::vector<std::string>;

/// Writes every notice of a collection into a log, one line each.
DisposableBag Listen(const ReadOnlyReactiveCollection<std::string>& list, Log& log) {
  // The subscriptions end with the returned bag. They hold the log by reference, so the log must
  // outlive the bag; the tests declare it first for that reason.
  DisposableBag bag;
  bag += list.ObserveAdd().Subscribe([&log](const CollectionAdd<std::string>& e) {
    log.push_back("add " + std::to_string(e.index) + " " + e.value);
  });
  bag += list.ObserveRemove().Subscribe([&log](const CollectionRemove<std::string>& e) {
    log.push_back("remove " + std::to_string(e.index) + " " + e.value);
  });
  bag += list.ObserveReplace().Subscribe([&log](const CollectionReplace<std::string>& e) {
    log.push_back("replace " + std::to_string(e.index) + " " + e.oldValue + ">" + e.newValue);
  });
  bag += list.ObserveMove().Subscribe([&log](const CollectionMove<std::string>& e) {
    log.push_back("move " + std::to_string(e.oldIndex) + ">" + std::to_string(e.newIndex) + " " +
                  e.value);
  });
  bag += list.ObserveReset().Subscribe([&log](const Unit&) { log.push_back("reset"); });
  // Subscribing doesn't report the current count, so a log stays empty until the list changes.
  bag += list.ObserveCountChanged().Subscribe(
      [&log](const size_t& n) { log.push_back("count " + std::to_string(n)); });
  return bag;
}

TEST(ReactiveCollections, EachChangeAnnouncesItselfAndTheNewCount) {
  using List = ReactiveCollection<std::string>;
  struct Case {
    const char* what;
    std::function<void(List&)> change;
    Items after;
    Log notices;
  };
  // Every case starts from a, b, c. A replace or move leaves the size alone and so gives no count
  // notice, and replacing an item by an equal one is still announced. The target of a move is the
  // item's final index: moving 0 to 2 puts "a" last and gives b, c, a. Removing a missing item
  // reports nothing.
  const std::vector<Case> cases = {
      {"add", [](List& l) { l.Add("d"); }, {"a", "b", "c", "d"}, {"add 3 d", "count 4"}},
      {"insert", [](List& l) { l.Insert(1, "x"); }, {"a", "x", "b", "c"}, {"add 1 x", "count 4"}},
      {"remove",
       [](List& l) { EXPECT_TRUE(l.Remove("b")); },
       {"a", "c"},
       {"remove 1 b", "count 2"}},
      {"remove missing", [](List& l) { EXPECT_FALSE(l.Remove("z")); }, {"a", "b", "c"}, {}},
      {"remove at", [](List& l) { l.RemoveAt(0); }, {"b", "c"}, {"remove 0 a", "count 2"}},
      {"replace", [](List& l) { l.Replace(2, "z"); }, {"a", "b", "z"}, {"replace 2 c>z"}},
      {"replace equal", [](List& l) { l.Replace(0, "a"); }, {"a", "b", "c"}, {"replace 0 a>a"}},
      {"move forward", [](List& l) { l.Move(0, 2); }, {"b", "c", "a"}, {"move 0>2 a"}},
      {"move back", [](List& l) { l.Move(2, 0); }, {"c", "a", "b"}, {"move 2>0 c"}},
      {"clear", [](List& l) { l.Clear(); }, {}, {"reset", "count 0"}},
  };
  for (const Case& c : cases) {
    List list(Items{"a", "b", "c"});
    Log log;
    DisposableBag bag = Listen(list, log);
    c.change(list);
    EXPECT_EQ(list.Items(), c.after) << c.what;
    EXPECT_EQ(log, c.notices) << c.what;
  }
}

TEST(ReactiveCollections, ClearingAnEmptyListResetsWithoutACount) {
  ReactiveCollection<std::string> list;
  Log log;
  DisposableBag bag = Listen(list, log);
  // The reset is announced even with nothing to clear, but the count stays at 0 and so is not.
  list.Clear();
  EXPECT_EQ(log, (Log{"reset"}));
}

TEST(ReactiveCollections, ABadIndexFailsAndSaysWhere) {
  ReactiveCollection<std::string> list(Items{"a"});
  Log log;
  DisposableBag bag = Listen(list, log);
  EXPECT_THROW(list.RemoveAt(1), ArgumentError);
  // With one item, index 1 would still be a valid place to insert at the end; 2 is the first that
  // is not.
  EXPECT_THROW(list.Insert(2, "x"), ArgumentError);
  // A move needs an existing place as its target, so here 1 is already out of range, unlike for an
  // insert.
  EXPECT_THROW(list.Move(0, 1), ArgumentError);
  try {
    list.Replace(3, "x");
    ADD_FAILURE();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "ReactiveCollection.Replace: index 3 is out of range (limit 1).");
  }
  EXPECT_EQ(list.Items(), Items{"a"});
  // A refused change must leave no trace: the list is as before and no subscriber has heard
  // anything.
  EXPECT_TRUE(log.empty());
}

TEST(ReactiveCollections, AChangeMadeDuringANoticeIsAnnouncedAfterItInOrder) {
  // The first subscriber takes out every "tmp" that comes in; the mirror applies the notices as
  // they arrive and must end up equal to the list.
  ReactiveCollection<std::string> list;
  ReactiveCollection<std::string> mirror;
  Log log;
  DisposableBag bag;
  bag += list.ObserveAdd().Subscribe([&](const CollectionAdd<std::string>& e) {
    // The removal happens while the add is still being delivered, so the list is already back to
    // one item before the mirror hears of "tmp".
    if (e.value == "tmp") list.RemoveAt(e.index);
    if (e.value == "tmp") log.push_back("removed, count now " + std::to_string(list.Count()));
  });
  // This runs after the subscriber above. If the removal were announced at once, the mirror would
  // be told to remove index 1 before it had inserted anything there.
  bag += list.ObserveAdd().Subscribe(
      [&](const CollectionAdd<std::string>& e) { mirror.Insert(e.index, e.value); });
  bag += list.ObserveRemove().Subscribe(
      [&](const CollectionRemove<std::string>& e) { mirror.RemoveAt(e.index); });
  DisposableBag listened = Listen(list, log);
  list.Add("a");
  list.Add("tmp");
  list.Add("b");
  EXPECT_EQ(list.Items(), (Items{"a", "b"}));
  EXPECT_EQ(mirror.Items(), list.Items());
  // The notices carry the state at the time of their own change: "count 2" belongs to the add of
  // "tmp", although the list holds one item again when it arrives.
  EXPECT_EQ(log, (Log{"add 0 a", "count 1", "removed, count now 1", "add 1 tmp", "count 2",
                      "remove 1 tmp", "count 1", "add 1 b", "count 2"}));
}

TEST(ReactiveCollections, ASubscriberMayDropTheCollectionDuringANotice) {
  auto list = std::make_shared<ReactiveCollection<int>>();
  std::vector<size_t> counts;
  DisposableBag bag;
  // This drops the only owner while the add is being announced. The count notice must still
  // follow, so the delivery has to outlast the collection.
  bag += list->ObserveAdd().Subscribe([&](const CollectionAdd<int>&) { list.reset(); });
  bag += list->ObserveCountChanged().Subscribe([&](const size_t& n) { counts.push_back(n); });
  list->Add(1);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(counts, (std::vector<size_t>{1}));
}

TEST(ReactiveCollections, UnsubscribingDuringANoticeStopsThere) {
  ReactiveCollection<int> list;
  Disposable first, second;
  int secondCalls = 0;
  // The second subscriber is disposed before its turn in the same notice, so it must not be called
  // even for the first add.
  first = list.ObserveAdd().Subscribe([&](const CollectionAdd<int>&) { second.Dispose(); });
  second = list.ObserveAdd().Subscribe([&](const CollectionAdd<int>&) { ++secondCalls; });
  list.Add(1);
  list.Add(2);
  EXPECT_EQ(secondCalls, 0);
}

TEST(ReactiveCollections, TheReadOnlyViewReadsAndIterates) {
  ReactiveCollection<int> list(std::vector<int>{3, 1, 2});
  const ReadOnlyReactiveCollection<int>& view = list;
  int sum = 0;
  for (int v : view) sum += v;
  EXPECT_EQ(sum, 6);
  EXPECT_EQ(view[1], 1);
  EXPECT_EQ(view.IndexOf(2), 2);
  EXPECT_EQ(view.IndexOf(7), -1);
  // With three items, 3 is the first index out of range. Reading there throws, whereas a failed
  // search gives -1.
  EXPECT_THROW(view[3], ArgumentError);
}

}  // namespace
}  // namespace tamsel
