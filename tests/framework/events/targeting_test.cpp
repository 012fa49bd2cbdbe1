/*
 * Tests which member each targeting event holds, and what the contact and change events report.
 * Units are balls placed in or out of a trigger volume of radius 5; the tests then move, destroy
 * or re-rate them and read HeldTarget or the contexts seen. A move needs a Step before physics
 * notices it, while a changed value or a destroyed member is expected to show at once. Reads of
 * context data pass Or a value other than the expected one, so a missing entry fails too.
 */
#include <gtest/gtest.h>

#include "framework/events/change_events.h"
#include "framework/events/happenings.h"
#include "framework/events/member_targets.h"
#include "framework/events/nearby_targets.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/resource_change_args.h"
#include "nearby_fixture.h"
#include "stand_ins.h"

namespace tamsel {
namespace {

class Targeting : public testing::NearbyTest {};

TEST_F(Targeting, OrderedPicksTheBestValidMemberAndFollowsChanges) {
  for (bool gtFirst : {true, false}) {
    // The second case stands 100 away, so the first volume, still alive, does not touch its units.
    float at = gtFirst ? 0 : 100;
    Object& volume = Volume("volume", at);
    auto& event = volume.AddComponent<EHMNearbyOrdered>();
    auto order = std::make_shared<testing::PerMember<float>>();
    auto valid = std::make_shared<testing::PerMember<bool>>();
    event.order_Propunsafe = order;
    event.condition_Propunsafe = valid;
    event.gtFirst = gtFirst;
    std::vector<MemberPtr> units;
    // Highest first picks 7 and lowest first picks 3; the two 7s show that the earlier unit wins a
    // tie.
    for (float value : {3.0f, 7.0f, 7.0f}) {
      units.push_back(Unit("unit", at));
      order->Of(units.back())->Set(value);
      valid->Of(units.back())->Set(true);
    }
    Step();  // the first frame and the contacts: recorded, no pick yet
    EXPECT_EQ(event.HeldTarget(), nullptr);
    Step();
    MemberPtr best = units[gtFirst ? 1 : 0];
    EXPECT_EQ(event.HeldTarget(), best) << gtFirst;

    valid->Of(best)->Set(false);
    EXPECT_EQ(event.HeldTarget(), units[gtFirst ? 2 : 1]) << gtFirst;
    valid->Of(best)->Set(true);  // valid again and still the best: it takes the target back
    EXPECT_EQ(event.HeldTarget(), best) << gtFirst;
    // Overtakes the held unit: 9 beats 7 when the highest leads, -1 beats 3 when the lowest does.
    order->Of(units[2])->Set(gtFirst ? 9.0f : -1.0f);
    EXPECT_EQ(event.HeldTarget(), units[2]) << gtFirst;
    units[2]->Destroy();
    // With the new leader gone the target falls back to `best`, with no frame in between.
    EXPECT_EQ(event.HeldTarget(), best) << gtFirst;
    for (const MemberPtr& unit : units) unit->Destroy();
  }
}

TEST_F(Targeting, PersistentKeepsItsTargetUntilItLeavesThenTakesTheNearest) {
  Object& volume = Volume("volume");
  auto& event = volume.AddComponent<EHMNearestPersistent>();
  // Nearer than the other units, so it is the precondition alone that keeps it from being picked.
  MemberPtr ignored = Unit("ignored", 0.5f);
  event.precondition = [ignored](const MemberPtr& m) { return m != ignored; };
  MemberPtr a = Unit("a", 4);
  Step(3);
  EXPECT_EQ(event.HeldTarget(), a);
  MemberPtr near = Unit("near", 1);
  MemberPtr far = Unit("far", 3);
  Step();
  EXPECT_EQ(event.HeldTarget(), a);  // a newcomer, however near, does not take a held target
  MoveTo(a, 1000);
  Step();
  // near is 1 away and far 3, so the target released by `a` goes to near.
  EXPECT_EQ(event.HeldTarget(), near);
  EXPECT_FALSE(event.Holds(ignored));
  for (const MemberPtr& unit : {ignored, a, near, far}) unit->Destroy();
  EXPECT_EQ(event.HeldTarget(), nullptr);
}

TEST_F(Targeting, RandomDrawsOnlyAmongValidMembersAndHoldsNothingWithoutOne) {
  Object& volume = Volume("volume");
  auto& event = volume.AddComponent<EHMRandomNearby>();
  auto valid = std::make_shared<testing::PerMember<bool>>();
  // PerMember looks its value up by dest, so the member being judged has to be the context's dest.
  event.condition = [valid](const MemberPtr& m) { return valid->GetReactive(Context::Make(m, m)); };
  MemberPtr a = Unit("a", 1);
  MemberPtr b = Unit("b", -1);
  valid->Of(a)->Set(true);
  Step(3);
  // One draw could hit `a` by luck; b's value is still the default false, so ten draws must all
  // give `a`.
  for (int i = 0; i < 10; ++i) {
    event.RefreshContext();
    EXPECT_EQ(event.HeldTarget(), a);
  }
  valid->Of(a)->Set(false);
  EXPECT_FALSE(event.HaveContext()->Value());
  valid->Of(b)->Set(true);
  // A member turning valid fills the empty target without a call to RefreshContext.
  EXPECT_EQ(event.HeldTarget(), b);
  a->Destroy();
  b->Destroy();
}

/// Beside a random targeter on its object: when the object goes, it asks the targeter to draw
/// again, after the targeter's own clean-up, and keeps what it saw.
class DrawAfterTheTargeter final : public Component {
 public:
  Ref<EHMRandomNearby> targeter;
  // This and heldOut point at locals of the test, which can still be read after the component is
  // destroyed with its object.
  size_t* validOut = nullptr;
  bool* heldOut = nullptr;

 protected:
  void Destroyed() override {
    if (!targeter) return;
    targeter->RefreshContext();
    *validOut = targeter->ValidCount();
    *heldOut = targeter->HeldTarget() != nullptr;
  }
};

TEST_F(Targeting, ARandomTargeterDrawsFromNothingOnceItsTableIsGone) {
  Object& volume = Volume("volume");
  auto& event = volume.AddComponent<EHMRandomNearby>();
  // Added after the targeter, since the check needs the targeter's clean-up to have run first.
  auto& probe = volume.AddComponent<DrawAfterTheTargeter>();
  probe.targeter = &event;
  // 99 and true are values that the expectations reject, so a probe that never ran would fail the
  // test.
  size_t valid = 99;
  bool held = true;
  probe.validOut = &valid;
  probe.heldOut = &held;
  MemberPtr a = Unit("a", 1), b = Unit("b", -1);
  Step(3);
  // No condition is set here, so both units inside count as valid.
  ASSERT_EQ(event.ValidCount(), 2u);
  volume.Destroy();
  Step();
  EXPECT_EQ(valid, 0u);
  EXPECT_FALSE(held);
  a->Destroy();
  b->Destroy();
}

TEST_F(Targeting, FromMetaAndSelfFollowTheirKeyAndCondition) {
  Object& holder = Volume("holder");
  auto& fromMeta = holder.AddComponent<EHMFromMeta>();
  fromMeta.key_Unsafe = "target";
  auto& own = holder.AddComponent<EHMSelf>();
  MemberPtr self = fromMeta.self;
  // Holds its own member from the start, before any frame.
  EXPECT_EQ(own.HeldTarget(), self);
  MemberPtr a = Unit("a");
  Step();
  auto meta = self->Meta().Get("target");
  meta.obj->Set(Any(a));
  EXPECT_EQ(fromMeta.HeldTarget(), a);
  // An empty Any clears the target, and the event then has no context at all.
  meta.obj->Set(Any());
  EXPECT_FALSE(fromMeta.HaveContext()->Value());
  a->Destroy();
}

TEST_F(Targeting, ContactEventsReportEveryContactWithItsOtherSide) {
  Object& volume = Volume("volume", 0, false);
  auto& enter = volume.AddComponent<EOnTriggerEnter>();
  testing::Seen entered(enter);
  MemberPtr unit = Unit("unit", 1);
  Step(2);
  ASSERT_EQ(entered.Count(), 1u);
  EXPECT_EQ(entered.contexts[0]->dest, unit);
  EXPECT_FALSE(entered.contexts[0]->Get("otherIsTrigger").Or(true));

  Object& plain = Volume("plain", 2, false);  // a trigger without a member
  Step();
  EXPECT_EQ(entered.Count(), 1u);
  // The flag matters when a contact begins: `plain`, already touching, has to leave and come back
  // to be reported.
  enter.triggerFromNonHms = true;
  plain.transform.SetPosition(Vec3(1000, 0, 0));
  Step();
  plain.transform.SetPosition(Vec3(2, 0, 0));
  Step();
  ASSERT_EQ(entered.Count(), 2u);
  EXPECT_EQ(entered.contexts[1]->dest, nullptr);
  EXPECT_TRUE(entered.contexts[1]->Get("otherIsTrigger").Or(false));
  unit->Destroy();
}

TEST_F(Targeting, MetaChangesPulseTheCurrentValueAtEachEnablingAndThenEveryChange) {
  Object& watcher = Volume("watcher", 1000);
  MemberPtr self = watcher.GetComponent<HMBehaviour>()->hm_Unsafe;
  auto entry = self->Meta().Get("level");
  entry.obj->Set(Any(3));
  auto& event = watcher.AddComponent<EMetaChanged>();
  event.key_Unsafe = "level";
  auto& resource = watcher.AddComponent<EResourceChangedSimple>();
  resource.key_Unsafe = "life";
  testing::Seen seen(event);
  testing::Seen life(resource);
  Step();
  entry.obj->Set(Any(4));
  // Writing 4 over 4 is no change and pulses nothing.
  entry.obj->Set(Any(4));
  event.SetEnabled(false);
  event.SetEnabled(true);
  std::vector<int> values;
  for (const ContextPtr& c : seen.contexts) values.push_back(c->Get("metaValue").Or(0));
  // 3 comes from the first frame, 4 from the change, and 4 again from the second enabling.
  EXPECT_EQ(values, (std::vector<int>{3, 4, 4}));
  ASSERT_EQ(life.Count(), 1u);
  // "life" was never set, yet it is reported once, as 0.
  EXPECT_EQ(life.contexts[0]->Get("resourceValue").Or(-1.0f), 0.0f);
}

TEST_F(Targeting, ResourceChangesReachingTheWatchedMemberPulseTheirOwnNotice) {
  Object& watcher = Volume("watcher", 1000);
  MemberPtr self = watcher.GetComponent<HMBehaviour>()->hm_Unsafe;
  auto child = std::make_shared<HierarchyMember>();
  child->SetHierarchyParent(self);
  // Stands outside the watcher's hierarchy, so it is `child`, on one side or the other, that ties
  // a change to the watched member.
  auto stranger = std::make_shared<HierarchyMember>();
  auto& event = watcher.AddComponent<EResourceChanged>();
  event.key_Unsafe = "gold";
  testing::Seen seen(event);
  Step();
  EXPECT_EQ(seen.Count(), 0u);  // nothing at the first frame

  OChangeResource::Do(Context::Make(stranger, child), "gold", 3);  // reaches it through its child
  OChangeResource::Do(Context::Make(child, stranger), "gold", 2);  // caused by its child
  OChangeResource::Do(Context::Make(stranger, child), "mana", 1);  // another resource
  event.SetEnabled(false);
  OChangeResource::Do(Context::Make(stranger, child), "gold", 1);  // heard by nobody
  event.SetEnabled(true);

  // Two of the four changes count; the one made while disabled is not caught up on enabling, where
  // EMetaChanged would pulse the current value.
  ASSERT_EQ(seen.Count(), 2u);
  EXPECT_EQ(seen.contexts[0]->src, stranger);
  EXPECT_EQ(seen.contexts[0]->dest, child);
  EXPECT_TRUE(seen.contexts[0]->Get(ResourceChangeArgs::SubscriberIsDest).Or(false));
  EXPECT_EQ(seen.contexts[0]->Get(ResourceChangeArgs::ChangeAmount).Or(0.0f), 3.0f);
  EXPECT_EQ(seen.contexts[1]->src, child);
  // `child` caused this change, so the watched member is on the source side; the dest flag is
  // present and false.
  EXPECT_TRUE(seen.contexts[1]->Get(ResourceChangeArgs::SubscriberIsSource).Or(false));
  EXPECT_FALSE(seen.contexts[1]->Get(ResourceChangeArgs::SubscriberIsDest).Or(true));
  child->Destroy();
  stranger->Destroy();
}

}  // namespace
}  // namespace tamsel
