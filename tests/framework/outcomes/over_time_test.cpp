/*
 * Tests two effect components through game time: one that changes a resource at intervals and one
 * that adds a value to a stat while enabled. Each test puts the effect on a unit's object, sets
 * its properties and then steps a frame, since neither effect acts before its first frame. After
 * that, properties are changed or the component is switched off and on, and the member's resource
 * or stat is read back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/change_resource_over_time.h"
#include "framework/outcomes/local_variable.h"
#include "outcome_fixture.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tamsel {
namespace {

/// A unit: an object hosting a member, with one effect component on it.
template <class Effect>
class EffectTest : public testing::OutcomeTest {
 protected:
  // The member belongs to the component on `unit`, so an effect added to the same object has it as
  // both source and default target.
  EffectTest() {
    unit = &scene().CreateObject("unit");
    member = unit->AddComponent<HMBehaviour>().hm_Unsafe;
  }
  Effect& AddEffect() { return unit->AddComponent<Effect>(); }
  /// Whole seconds of game time, in frames of a tenth.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

  Object* unit = nullptr;
  MemberPtr member;
};

class OverTime : public EffectTest<ChangeResourceOverTime> {
 protected:
  // The resource, the properties and the subscription are all in place before the first frame, so
  // the ticking begins from 20 and `told` misses no change.
  ChangeResourceOverTime& Start(float amount, float interval) {
    SetResource(member, "life", 20);
    ChangeResourceOverTime& effect = AddEffect();
    effect.resource_Propunsafe.Set("life");
    effect.amountPerTick_Propunsafe.Set(amount);
    effect.tickInterval_Propunsafe.Set(interval);
    notices = OChangeResource::SubscribeCallback(
        "life", member, [this](const ContextPtr& c) { told.push_back(c); });
    Step(1, 0.1f);  // the first frame starts the ticking
    return effect;
  }
  float Life() const { return Resource(member, "life"); }
  std::vector<ContextPtr> told;
  // Declared after `told`, so it is destroyed first, while the list its callback writes to still
  // exists.
  Disposable notices;
};

TEST_F(OverTime, TicksOneIntervalAfterTheStartUntilTheResourceIsSpent) {
  Start(-5, 1);
  EXPECT_FLOAT_EQ(Life(), 20);
  std::vector<float> lives;
  for (int i = 0; i < 6; ++i) {
    Seconds(1);
    lives.push_back(Life());
  }
  EXPECT_EQ(lives, (std::vector<float>{15, 10, 5, 0, 0, 0}));
  // Six intervals passed but only four changed anything (20 to 15, 10, 5 and 0). Once the resource
  // is spent, subscribers are told nothing more.
  ASSERT_EQ(told.size(), 4u);
  const ContextPtr& last = told.back();
  using Args = ResourceChangeArgs;
  // The fallbacks here are chosen to fail the check, so an argument missing from the context
  // cannot pass for the right one.
  EXPECT_TRUE(last->Get(Args::IsOverTime).Or(false));
  EXPECT_FALSE(last->Get(Args::SkipIvs).HasValue());
  EXPECT_FLOAT_EQ(last->Get(Args::ChangeRequested).Or(0.0f), -5);
  EXPECT_FLOAT_EQ(last->Get(Args::PrevValue).Or(0.0f), 5);
  EXPECT_TRUE(last->Get(Args::SubscriberIsSource).Or(false));
  EXPECT_TRUE(last->Get(Args::SubscriberIsDest).Or(false));
}

TEST_F(OverTime, ANewIntervalRestartsTheTickingAndANewAmountDoesNot) {
  ChangeResourceOverTime& effect = Start(-1, 1);
  Seconds(0.5f);
  effect.tickInterval_Propunsafe.Set(2);
  Seconds(1.5f);
  // The interval was changed at 0.5 seconds and 1.5 more have passed, so the new wait of 2 seconds
  // has half a second to go.
  EXPECT_FLOAT_EQ(Life(), 20);  // the old interval's tick was due half-way through
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Life(), 19);
  effect.amountPerTick_Propunsafe.Set(-3);
  Seconds(1);
  effect.tickInterval_Propunsafe.Set(2);  // the same interval again restarts nothing
  Seconds(1);
  // The tick came 2 seconds after the last one and took the new amount: 19 - 3 = 16. Had setting
  // the same interval restarted the wait, only one of its 2 seconds would be over and 19 would
  // remain.
  EXPECT_FLOAT_EQ(Life(), 16);
}

TEST_F(OverTime, AnEmptyResourceOrADisablingStopsTheTicking) {
  ChangeResourceOverTime& effect = Start(-1, 1);
  Seconds(1);
  effect.resource_Propunsafe.Set(Name());
  Seconds(2);
  EXPECT_FLOAT_EQ(Life(), 19);
  // Naming the resource again starts a fresh interval; the two idle seconds are not made up for.
  effect.resource_Propunsafe.Set("life");
  Seconds(1);
  EXPECT_FLOAT_EQ(Life(), 18);
  effect.SetEnabled(false);
  Seconds(2);
  EXPECT_FLOAT_EQ(Life(), 18);  // what was done stays done
  effect.SetEnabled(true);
  Seconds(1);
  EXPECT_FLOAT_EQ(Life(), 17);
}

TEST_F(OverTime, AnIntervalOfZeroTicksOnceAFrame) {
  Start(-1, 0);
  // Three frames take three from 20. The frame in Start only began the ticking and took nothing.
  Step(3, 0.1f);
  EXPECT_FLOAT_EQ(Life(), 17);
}

TEST_F(OverTime, ATargetGivenByAHostIsChangedAndToldAsTheDestination) {
  Object& other = scene().CreateObject("other");
  MemberPtr target = other.AddComponent<HMBehaviour>().hm_Unsafe;
  SetResource(target, "life", 10);
  std::vector<ContextPtr> heard;
  Disposable listen = OChangeResource::SubscribeCallback(
      "life", target, [&](const ContextPtr& c) { heard.push_back(c); });
  ChangeResourceOverTime& effect = AddEffect();
  effect.dest_Unsafe = other.GetComponent<HMBehaviour>();
  effect.resource_Propunsafe.Set("life");
  effect.amountPerTick_Propunsafe.Set(-2);
  Step(1, 0.1f);
  Seconds(1);
  EXPECT_FLOAT_EQ(Resource(target, "life"), 8);
  ASSERT_EQ(heard.size(), 1u);
  // The unit's member is the source even though another member is changed. The subscriber is the
  // target, so it must be told that it is not the source.
  EXPECT_EQ(heard[0]->src, member);
  EXPECT_FALSE(heard[0]->Get(ResourceChangeArgs::SubscriberIsSource).Or(true));
}

class Local : public EffectTest<LocalVariable> {
 protected:
  // With nothing applied this stat reads 1, and a single value of 0.5 makes it read 0.5, so 1
  // means that the effect is absent.
  float Speed() { return member->Ivs().Get("speed*"); }
};

TEST_F(Local, AddsItsLiveValueWhileEnabled) {
  LocalVariable& local = AddEffect();
  local.key_Propunsafe.Set("speed*");
  local.value_Propunsafe.Set(0.5f);
  EXPECT_FLOAT_EQ(Speed(), 1);  // nothing before the first frame
  Step();
  EXPECT_FLOAT_EQ(Speed(), 0.5f);
  local.value_Propunsafe.Set(0.25f);
  // No frame is stepped: once started, changes to the value, key, category or enabled state show
  // in the stat at once.
  EXPECT_FLOAT_EQ(Speed(), 0.25f);
  local.SetEnabled(false);
  EXPECT_FLOAT_EQ(Speed(), 1);
  local.SetEnabled(true);
  EXPECT_FLOAT_EQ(Speed(), 0.25f);
  local.key_Propunsafe.Set("range*");
  // Changing the key moves the value: the old stat falls back to 1 as the new one takes 0.25.
  EXPECT_FLOAT_EQ(Speed(), 1);
  EXPECT_FLOAT_EQ(member->Ivs().Get("range*"), 0.25f);
  local.category_Propunsafe.Set("fire");
  // The value now counts for "fire" only, so a read that names no category no longer sees it.
  EXPECT_FLOAT_EQ(member->Ivs().Get("range*"), 1);
  // The key is emptied before the category. In the other order the value would return to "range*"
  // for a moment, without a category.
  local.key_Propunsafe.Set(Name());  // an empty key applies nothing
  local.category_Propunsafe.Set(Name());
  EXPECT_FLOAT_EQ(member->Ivs().Get("range*"), 1);
}

TEST_F(Local, AMissingDynamicTargetLeavesItInert) {
  LocalVariable& local = AddEffect();
  // A computed target of null is final: the unit's own member does not step in, so its speed stays
  // at 1 even after the effect is switched off and on.
  local.dest_DUnsafe = testing::Constant<MemberPtr>(nullptr);
  local.key_Propunsafe.Set("speed*");
  local.value_Propunsafe.Set(0.5f);
  Step();
  local.SetEnabled(false);
  local.SetEnabled(true);
  EXPECT_FLOAT_EQ(Speed(), 1);
  EXPECT_EQ(local.Target(), nullptr);
}

}  // namespace
}  // namespace tamsel
