/*
 * Checks the operators on observable streams and the message broker, which delivers by message
 * type. Observe starts with the current value, while ObserveChanges waits for the next one. A
 * subscription lasts until its Disposable goes, or until Take has had its fill. The broker's
 * receivers are reached through static calls, so they don't belong to any object of a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/message_broker.h"
#include "platform/reactive/reactive_value.h"

namespace tamsel {
namespace {

TEST(Observables, SelectWhereAndSkipReshapeAValue) {
  ReactiveValue<int> value(1);
  std::vector<std::string> seen, changes;
  // The current value 1 passes the filter at once, which is why the list starts with "#1" before
  // any Set.
  Disposable a = value.Observe()
                     .Where([](int v) { return v % 2 == 1; })
                     .Select([](int v) { return "#" + std::to_string(v); })
                     .Subscribe([&](const std::string& s) { seen.push_back(s); });
  // Skip(1) swallows the current value, so this stream carries the later changes only.
  Disposable b = value.Observe().Skip(1).Subscribe(
      [&](const int& v) { changes.push_back(std::to_string(v)); });
  for (int v : {2, 3, 4, 5}) value.Set(v);
  EXPECT_EQ(seen, (std::vector<std::string>{"#1", "#3", "#5"}));
  EXPECT_EQ(changes, (std::vector<std::string>{"2", "3", "4", "5"}));
}

TEST(Observables, TakeLetsGoOfItsSourceWhenDone) {
  struct Case {
    size_t take;
    bool withCurrent;
    std::vector<int> seen;
  };
  // With the current value included, a take of 2 sees 1 and 2; without it, 2 and 3. A take of 0
  // must not even let the current value through.
  for (const Case& c :
       {Case{0, true, {}}, Case{1, true, {1}}, Case{2, true, {1, 2}}, Case{2, false, {2, 3}}}) {
    ReactiveValue<int> value(1);
    std::vector<int> seen;
    Observable<int> source = c.withCurrent ? value.Observe() : value.ObserveChanges();
    Disposable sub = source.Take(c.take).Subscribe([&](const int& v) { seen.push_back(v); });
    for (int v : {2, 3, 4}) value.Set(v);
    EXPECT_EQ(seen, c.seen) << c.take << " " << c.withCurrent;
    // The handle is still in scope here, so Take itself must have released the source.
    EXPECT_EQ(value.SubscriberCount(), 0u) << c.take << " " << c.withCurrent;
  }
}

TEST(Observables, ADetachedTakeStillEnds) {
  ReactiveValue<int> value(0);
  int calls = 0;
  // No handle remains to end this one, so the subscription has to remove itself after the first
  // value.
  value.ObserveChanges().Take(1).Subscribe([&](const int&) { ++calls; }).Detach();
  value.Set(1);
  value.Set(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(value.SubscriberCount(), 0u);
}

TEST(Observables, AStreamOfADeadValueIsEmpty) {
  auto value = std::make_shared<ReactiveValue<int>>(1);
  // The stream doesn't keep its value alive. Subscribing after the value is gone calls nothing and
  // returns an empty handle.
  Observable<int> stream = value->Observe();
  value.reset();
  Disposable sub = stream.Subscribe([](const int&) { ADD_FAILURE(); });
  EXPECT_FALSE(sub);
}

struct Ping {
  int n;
};
struct Pong {};

TEST(MessageBrokers, MessagesReachTheReceiversOfTheirTypeInOrder) {
  std::vector<std::string> log;
  Disposable a = MessageBroker::Receive<Ping>(
      [&](const Ping& p) { log.push_back("a" + std::to_string(p.n)); });
  Disposable b = MessageBroker::Receive<Ping>(
      [&](const Ping& p) { log.push_back("b" + std::to_string(p.n)); });
  Disposable c = MessageBroker::Receive<Pong>([&](const Pong&) { log.push_back("pong"); });
  MessageBroker::Publish(Ping{1});
  b.Dispose();
  MessageBroker::Publish(Ping{2});
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2"}));
  a.Dispose();
  c.Dispose();
  EXPECT_EQ(MessageBroker::ReceiverCount<Ping>(), 0u);
}

TEST(MessageBrokers, ReceiversMayPublishSubscribeAndUnsubscribeDuringAMessage) {
  std::vector<std::string> log;
  // The handles live outside the lambdas because the first receiver fills one and disposes another
  // while a message is under way.
  Disposable first, second, late;
  first = MessageBroker::Receive<Ping>([&](const Ping& p) {
    log.push_back("first" + std::to_string(p.n));
    if (p.n == 1) {
      MessageBroker::Publish(Ping{2});  // nested: everyone gets it before the outer one goes on
      late = MessageBroker::Receive<Ping>(
          [&](const Ping& q) { log.push_back("late" + std::to_string(q.n)); });
    }
    if (p.n == 3) second.Dispose();
  });
  second = MessageBroker::Receive<Ping>(
      [&](const Ping& p) { log.push_back("second" + std::to_string(p.n)); });
  // Message 1 reaches the first receiver, whose nested message 2 goes to both before the second
  // one gets 1. The late receiver joined during message 1 and doesn't get it. In message 3 the
  // second receiver is disposed before its turn, so only the first and the late one log it.
  MessageBroker::Publish(Ping{1});
  MessageBroker::Publish(Ping{3});
  EXPECT_EQ(
      log, (std::vector<std::string>{"first1", "first2", "second2", "second1", "first3", "late3"}));
}

}  // namespace
}  // namespace tamsel
