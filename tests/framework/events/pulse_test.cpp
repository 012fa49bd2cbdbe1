/*
 * Tests how update events and named triggers keep their registries while listeners come, go and
 * change them. Events sit on objects beside a Trigger that records each firing, or callbacks
 * subscribe to a name directly. Both registries are reached through static calls, not through a
 * scene object, so what one test leaves subscribed could reach the next.
 */
#include <gtest/gtest.h>

#include "framework/events/named_trigger.h"
#include "framework/events/trigger.h"
#include "framework/events/update.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "stand_ins.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

class Pulses : public testing::EngineTest {
 protected:
  Object& root = scene().CreateObject("root");
  std::vector<std::string> order;  // outlives the callbacks, which go with the objects
  ~Pulses() override {
    // Runs in the destructor body, before any member is destroyed, so the teardown and its frame
    // happen while `order` still exists.
    root.Destroy();
    Step();
  }
};

TEST_F(Pulses, UpdatersRunEveryFrameInPriorityOrderOnOneSubscription) {
  std::vector<EUpdate*> updaters;
  // Lower priorities run first; the two 5s show the tie: c, registered after a, runs before it.
  for (auto [name, priority] : {std::pair{"a", 5}, std::pair{"b", 0}, std::pair{"c", 5}}) {
    Object& object = scene().CreateObject(name, &root);
    auto& updater = object.AddComponent<EUpdate>();
    updater.priority_Unsafe = priority;
    auto& trigger = object.AddComponent<Trigger>();
    trigger.SetEventNew(&updater);
    trigger.onTrigger
        .Add([this, name = std::string(name)](const ContextPtr&) { order.push_back(name); })
        .Detach();
    updaters.push_back(&updater);
  }
  Step();  // first frames: registered, pulsed from the next frame on
  EXPECT_TRUE(order.empty());
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));

  auto gate = std::make_shared<testing::Flag>();
  gate->value = false;
  // updaters[1] is b; its false condition skips its own pulse and leaves the others alone.
  updaters[1]->condition = gate;
  order.clear();
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"c", "a"}));

  for (EUpdate* updater : updaters) updater->SetEnabled(false);
  // The frame subscription is shared: it goes with the last enabled updater and returns with the
  // first.
  EXPECT_EQ(EUpdate::RegisteredCount(), 0u);
  EXPECT_FALSE(EUpdate::Subscribed());
  updaters[0]->SetEnabled(true);
  EXPECT_TRUE(EUpdate::Subscribed());
}

TEST_F(Pulses, NamedTriggersSurviveCallbacksThatChangeTheRegistryMidRaise) {
  std::vector<std::string> calls;
  Disposable late;
  Disposable second;
  Disposable first = ENamedTrigger::Subscribe("wave", [&](const MemberPtr&) {
    calls.push_back("first");
    second.Dispose();  // still called in this raise: it comes later in the snapshot
    late = ENamedTrigger::Subscribe("wave", [&](const MemberPtr&) { calls.push_back("late"); });
  });
  second = ENamedTrigger::Subscribe("wave", [&](const MemberPtr&) { calls.push_back("second"); });
  ENamedTrigger::Do("wave");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  late.Dispose();
  // `first` is the one callback left, and running it subscribes `late` again, which is why `late`
  // is disposed a second time below.
  ENamedTrigger::Do("wave");
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

  first.Dispose();
  late.Dispose();
  first.Dispose();  // a handle acts once
  EXPECT_TRUE(ENamedTrigger::Empty());
  ENamedTrigger::Do("nobody");
  EXPECT_THROW(ENamedTrigger::Unsubscribe("wave", this), InvalidOperationError);
}

TEST_F(Pulses, AHandleFromBeforeASceneUnloadRemovesNothingNewer) {
  int calls = 0;
  Disposable stale = ENamedTrigger::Subscribe(
      "x", [&](const MemberPtr&) { ++calls; }, this);
  scene().onUnloaded.Invoke();
  ENamedTrigger::Do("x");
  EXPECT_EQ(calls, 0);
  Disposable fresh = ENamedTrigger::Subscribe(
      "x", [&](const MemberPtr&) { ++calls; }, this);
  // Both subscriptions have the same name and owner, so a removal that matched on those alone
  // would take the fresh one and leave calls at 0.
  stale.Dispose();
  ENamedTrigger::Do("x");
  EXPECT_EQ(calls, 1);
}

TEST_F(Pulses, ANamedTriggerPulsesFromTheRaiserOnlyOnceStarted) {
  root.AddComponent<HMBehaviour>();
  Object& listener = scene().CreateObject("listener", &root);
  auto& named = listener.AddComponent<ENamedTrigger>();
  named.trigger = "nonUITouch";
  // The name is set after the component was added, so the object is toggled to enable it again
  // under that name.
  listener.SetActive(false);
  listener.SetActive(true);  // subscribed at enabling, before any first frame
  auto& trigger = listener.AddComponent<Trigger>();
  trigger.SetEventNew(&named);
  std::vector<ContextPtr> fired;
  Disposable seen = trigger.onTrigger.Add([&](const ContextPtr& c) { fired.push_back(c); });
  testing::Seen offered(named);

  auto raiser = std::make_shared<HierarchyMember>();
  ENamedTrigger::Do("nonUITouch", raiser);
  // The event offers its context at once, but the trigger does not fire before the first frame.
  EXPECT_EQ(offered.Count(), 1u);
  EXPECT_TRUE(fired.empty());
  Step();
  ENamedTrigger::Do("nonUITouch", raiser);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0]->src, raiser);
  EXPECT_EQ(fired[0]->dest, named.self);
  named.SetEnabled(false);
  ENamedTrigger::Do("nonUITouch", raiser);
  // Still 2: a disabled listener hears no raise.
  EXPECT_EQ(offered.Count(), 2u);
}

}  // namespace
}  // namespace tamsel
