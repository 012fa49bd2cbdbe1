/*
 * Tests when a Trigger turns what its event offers into firings, which event it listens to, and
 * what still reaches it while its object goes. Manual lets a test offer a context as a pulse,
 * through Fire, or as a level held until null, through Keep. A pulse that meets a shut cooldown is
 * lost, while a held level fires when the gate opens. Tests that expect firings take a Step first,
 * so that the event has had its first frame.
 */
#include "framework/events/trigger.h"

#include <gtest/gtest.h>

#include "framework/events/happenings.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/outcome.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "stand_ins.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

using testing::Manual;

class Triggers : public testing::EngineTest {
 protected:
  Object& unit = scene().CreateObject("unit");
  MemberPtr member = unit.AddComponent<HMBehaviour>().hm_Unsafe;
  Manual& event = unit.AddComponent<Manual>();
  Trigger& trigger = unit.AddComponent<Trigger>();
  // Declared before `listen`, whose callback writes here, so it is destroyed later than that
  // subscription.
  std::vector<ContextPtr> fired;
  Disposable listen = trigger.onTrigger.Add([this](const ContextPtr& c) { fired.push_back(c); });

  Triggers() { trigger.SetEventNew(&event); }
  ~Triggers() override {
    unit.Destroy();
    Step();
  }
  // Counts whole frames and drops any remainder, so pass multiples of ExactFrame.
  void Wait(float seconds) { Step(static_cast<int>(seconds / ExactFrame), ExactFrame); }
  ContextPtr Ctx() { return Context::Make(member, member); }
  static std::shared_ptr<DTime> Seconds(float seconds) {
    auto timer = std::make_shared<DTime>();
    timer->seconds = seconds;
    return timer;
  }
};

TEST_F(Triggers, APulseFiresOnceWhenTheGateIsOpenAndIsLostWhenShut) {
  Step();  // the event's first frame
  event.Fire(Ctx());
  event.Fire(Ctx());
  EXPECT_EQ(fired.size(), 2u);

  // A cooldown that has not started leaves the gate open: the next pulse fires and starts it.
  trigger.SetCooldownNew(Seconds(1));
  event.Fire(Ctx());
  EXPECT_EQ(fired.size(), 3u);
  Wait(0.5f);
  event.Fire(Ctx());  // halfway through the cooldown: lost, and not queued
  Wait(1);
  // 1.5 s after the last firing the gate is open again, yet the lost pulse has not come back.
  EXPECT_EQ(fired.size(), 3u);
  event.Fire(Ctx());
  EXPECT_EQ(fired.size(), 4u);
}

TEST_F(Triggers, ALevelFiresAgainEachTimeTheCooldownElapsesWhileItHolds) {
  trigger.SetCooldownNew(Seconds(2));
  Step();
  event.Keep(Ctx());
  EXPECT_EQ(fired.size(), 1u);
  Wait(5);
  // Fired at 0, 2 and 4 s; the next would be due at 6.
  EXPECT_EQ(fired.size(), 3u);
  // Null ends the level, so the cooldown that elapses at 6 s finds nothing to fire.
  event.Keep(nullptr);
  Wait(5);
  EXPECT_EQ(fired.size(), 3u);
}

TEST_F(Triggers, AnInitialCooldownHoldsTheFirstFiringBack) {
  Object& other = scene().CreateObject("other", &unit);
  other.SetActive(false);  // configured before its first enabling
  Manual& level = other.AddComponent<Manual>();
  Trigger& late = other.AddComponent<Trigger>();
  int count = 0;
  Disposable counting = late.onTrigger.Add([&](const ContextPtr&) { ++count; });
  late.initialCooldown = Seconds(3);
  late.SetEventNew(&level);
  other.SetActive(true);
  Step();
  level.Keep(Ctx());
  Wait(2.875f);
  EXPECT_EQ(count, 0);
  // 2.875 + 0.125 = 3 s: the gate opens and the level, held all along, fires.
  Wait(0.125f);
  EXPECT_EQ(count, 1);
  Wait(3);
  EXPECT_EQ(count, 1);  // no cooldown: a level fires only when the gate opens
}

TEST_F(Triggers, EachFiringGetsACopyAndOnlyAnOwnerlessTriggerNamesItsObject) {
  // Has neither a member nor a parent, which leaves its trigger ownerless.
  Object& loose = scene().CreateObject("loose");
  Manual& pulse = loose.AddComponent<Manual>();
  Trigger& ownerless = loose.AddComponent<Trigger>();
  ownerless.SetEventNew(&pulse);
  std::vector<ContextPtr> got;
  Disposable seen = ownerless.onTrigger.Add([&](const ContextPtr& c) { got.push_back(c); });
  auto write = std::make_shared<OAction>();
  write->call = [](const ContextPtr& c) { c->Data().Set("written", Any(1)); };
  trigger.outcome = write;
  Step();

  ContextPtr offered = Ctx();
  event.Fire(offered);
  pulse.Fire(Context::Make(nullptr, nullptr));
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NE(fired[0], offered);
  EXPECT_EQ(fired[0]->dest, member);
  EXPECT_TRUE(fired[0]->Get("written").HasValue());
  // The outcome wrote to the firing's copy, so the context that the event offered stays as it was.
  EXPECT_FALSE(offered->Get("written").HasValue());
  EXPECT_FALSE(fired[0]->Get("triggerGameObject").HasValue());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->Get("triggerGameObject").Or(Ref<Object>()).Get(), &loose);
  loose.Destroy();
}

TEST_F(Triggers, AComputedEventWinsOverOneSetByCode) {
  class Fixed final : public DynamicValueReactive<Ref<Event>> {
   public:
    std::shared_ptr<ReactiveValue<Ref<Event>>> value =
        std::make_shared<ReactiveValue<Ref<Event>>>();

   protected:
    Ref<Event> _Get(const ContextPtr&) override { return value->Value(); }
    ReactiveShare<Ref<Event>> _GetReactive(const ContextPtr&) override {
      return live::PassThrough<Ref<Event>>(value);
    }
  };
  Object& other = scene().CreateObject("other", &unit);
  other.SetActive(false);
  Manual& computed = other.AddComponent<Manual>();
  Trigger& chosen = other.AddComponent<Trigger>();
  auto source = std::make_shared<Fixed>();
  source->value->Set(Ref<Event>(&computed));
  chosen.event_DPropunsafe = source;
  other.SetActive(true);
  // Set by code after the computed source, and still not the one watched.
  chosen.SetEventNew(&event);
  EXPECT_EQ(chosen.Watched().Get(), &computed);

  trigger.SetEventNew(nullptr);
  trigger.event_Propunsafe.Set(&computed);
  EXPECT_EQ(trigger.Watched().Get(), &computed);  // the property serves while code sets none
  // An event set by code ranks above the property, as a computed one ranks above both.
  trigger.SetEventNew(&event);
  EXPECT_EQ(trigger.Watched().Get(), &event);
}

TEST_F(Triggers, ANeverStartedCooldownLetsAHeldLevelFireAtOnce) {
  Step();
  trigger.SetCooldownNew(Seconds(2));
  event.Keep(Ctx());
  EXPECT_EQ(fired.size(), 1u);
  // Replaces the cooldown that is running: the new one has not started, so the held level fires
  // again with no time passed.
  trigger.SetCooldownNew(Seconds(2));
  EXPECT_EQ(fired.size(), 2u);
}

class Teardown : public testing::EngineTest {
 protected:
  // Puts an event of type E and a trigger listening to it on `object`, and returns the index of
  // their counter in `counts`.
  template <class E>
  int Firings(Object& object) {
    auto& e = object.AddComponent<E>();
    auto& t = object.AddComponent<Trigger>();
    t.SetEventNew(&e);
    // Shared with the callback, so the count can still be read after the object is destroyed.
    auto count = std::make_shared<int>(0);
    t.onTrigger.Add([count](const ContextPtr&) { ++*count; }).Detach();
    counts.push_back(count);
    return static_cast<int>(counts.size()) - 1;
  }
  std::vector<std::shared_ptr<int>> counts;
};

TEST_F(Teardown, DisableAndDestroyEventsReachTheTriggerBesideThem) {
  Object& host = scene().CreateObject("host");
  host.AddComponent<HMBehaviour>();
  Object& disabling = scene().CreateObject("disabling", &host);
  int disabled = Firings<EOnDisable>(disabling);
  Object& dying = scene().CreateObject("dying", &host);
  int destroyed = Firings<EOnDestroy>(dying);
  Step();

  disabling.SetActive(false);
  EXPECT_EQ(*counts[disabled], 1);
  disabling.SetActive(true);
  dying.Destroy();
  Step();
  EXPECT_EQ(*counts[destroyed], 1);
  host.Destroy();
  Step();
  // Destroying the parent disables `disabling` once more, on top of the 1 counted above.
  EXPECT_EQ(*counts[disabled], 2);
}

TEST_F(Teardown, ADestroyEventIsSpentByItsMemberGoingOrByAnEarlierDisable) {
  Object& byMember = scene().CreateObject("byMember");
  MemberPtr member = byMember.AddComponent<HMBehaviour>().hm_Unsafe;
  int first = Firings<EOnDestroy>(byMember);
  Object& byDisable = scene().CreateObject("byDisable");
  int second = Firings<EOnDestroy>(byDisable);
  Step();

  // Destroying the member alone uses up the first event, and disabling the object uses up the
  // second; neither counts as a firing.
  member->Destroy();
  byDisable.SetActive(false);
  Step(3);
  // The objects go only now, with both events already spent, so both counters stay at 0.
  byMember.Destroy();
  byDisable.Destroy();
  Step();
  EXPECT_EQ(*counts[first], 0);
  EXPECT_EQ(*counts[second], 0);
}

}  // namespace
}  // namespace tamsel
