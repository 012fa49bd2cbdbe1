// How heroes choose, follow and face their targets, and how they engage.

#include <gtest/gtest.h>

#include "framework/events/nearby_targets.h"
#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/targeting/engage_outcomes.h"
#include "game/targeting/hero_helper.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {
namespace {

// Builds a run with one hero and drives the targeting helpers against monsters placed at known
// points. Metas and stats are changed in the middle of a test, and the reactive conditions,
// trigger volumes and animator values are expected to follow, mostly without another frame.
// `SetUp` runs one frame so that the hero has started before a test touches it.
class HeroHelperTest : public UnitTest {
 protected:
  void SetUp() override {
    BuildRun();
    hero = &AddHero(tier);
    Step();
  }
  // The volume has radius 1, so the object's uniform scale is its reach in units. The event starts
  // disabled to let a test set its conditions first; the last test enables it by hand.
  EHMNearestPersistent& AddEvent(const char* name) {
    Object& object = scene().CreateObject(name, &hero->GetObject());
    auto& volume = object.AddComponent<SphereCollider>();
    volume.radius = 1;
    volume.isTrigger = true;
    auto& event = object.AddComponent<EHMNearestPersistent>();
    event.SetEnabled(false);
    return event;
  }
  void SetMeta(const MemberPtr& hm, const char* key, bool value) {
    OSetMeta::Do(hm, Name(key), Any(value));
  }
  Animator& AnimatorOf() { return *hero->animator; }

  TestTier tier;
  TestHero* hero = nullptr;
};

TEST_F(HeroHelperTest, StandardConditionsFollowImmunityInteractionAndActivation) {
  MemberPtr monster = AddMonster(Vec3(3, 0, 0));
  const MemberPtr& hm = hero->HM();
  auto precondition = HeroHelper::PreconditionStandard(HeroMonster::Type::Monster);
  EXPECT_TRUE(precondition(monster));
  EXPECT_FALSE(precondition(hm));

  // Passing `hm` and its categories a second time adds the check on the hero's own activation; the
  // one-argument form further down leaves it out.
  auto condition = HeroHelper::ConditionStandardReactive(hm->categories, hm, hm->categories);
  ReactiveShare<bool> valid = condition(monster);
  auto plain = HeroHelper::ConditionStandard(HeroMonster::Type::Monster, hm->categories);
  // Within this test the local type hides the fixture's `Step()`: writing `Step();` below this
  // point would create a temporary and run no frame.
  struct Step {
    const char* key;
    bool value, valid;
  };
  for (const Step& s : {Step{"immune_physical", true, false}, Step{"immune_physical", false, true},
                        Step{"noninteractive", true, false}, Step{"noninteractive", false, true}}) {
    SetMeta(monster, s.key, s.value);
    // `valid` was obtained once and must change by itself, whereas `plain` is evaluated anew on
    // each call.
    EXPECT_EQ(valid.obj->Value(), s.valid) << s.key << " " << s.value;
    EXPECT_EQ(plain(monster), s.valid) << s.key << " " << s.value;
  }
  SetMeta(hm, "cannotActivate_fire", true);
  EXPECT_FALSE(valid.obj->Value());
  // Without the activation check, the hero's own state does not matter.
  ReactiveShare<bool> unchecked = HeroHelper::ConditionStandardReactive(hm->categories)(monster);
  EXPECT_TRUE(unchecked.obj->Value());
}

TEST_F(HeroHelperTest, TargeterPublishesItsChoiceAndReachFollowsRange) {
  MemberPtr near = AddMonster(Vec3(3, 0, 0));
  MemberPtr far = AddMonster(Vec3(0, 0, 4.5f));
  const MemberPtr& hm = hero->HM();
  auto& targeter = AddEvent("Targeter");
  auto& engager = AddEvent("Engager");
  auto condition = HeroHelper::ConditionStandardReactive(hm->categories, hm, hm->categories);
  auto precondition = HeroHelper::PreconditionStandard(HeroMonster::Type::Monster);
  auto target = HeroHelper::PrepareStandardTargeter(*hero, precondition, condition, targeter, 5,
                                                    Name("target"), Name("distance%"),
                                                    HeroMonster::Type::Monster);
  HeroHelper::PrepareStandardEngager(*hero, precondition, condition, engager, 5, Name("distance%"),
                                     HeroMonster::Type::Monster);
  EXPECT_EQ(targeter.GetObject().transform.LocalScale(), Vec3(5));
  // The engager reaches 2.5 times as far as the targeter: 5 * 2.5 = 12.5. With the 0.2 bonus
  // below, the targeter gets 5 * 1.2 = 6 and the engager 6 * 2.5 = 15.
  EXPECT_EQ(engager.GetObject().transform.LocalScale(), Vec3(12.5f));
  auto range = AddStat(hm, "distance%", 0.2f);
  EXPECT_EQ(targeter.GetObject().transform.LocalScale(), Vec3(6));
  EXPECT_FLOAT_EQ(engager.GetObject().transform.LocalScale().x, 15);
  // Puts the reach back to 5, which still takes in both monsters, at 3 and 4.5.
  range->Set(0);

  Step(3);
  EXPECT_EQ(target->Value(), near);
  EXPECT_EQ(DVMeta<MemberPtr>::GetOrDefault(hm, Name("target"), false), near);
  EXPECT_TRUE(AnimatorOf().GetBool(Name("engaged")));
  SetMeta(near, "noninteractive", true);  // dying
  // No frame runs between the change and this check: the targeter has to move to the next valid
  // monster as soon as the condition turns false.
  EXPECT_EQ(target->Value(), far);
  SetMeta(far, "immune_fire", true);
  EXPECT_EQ(target->Value(), nullptr);
  EXPECT_FALSE(AnimatorOf().GetBool(Name("engaged")));
}

TEST_F(HeroHelperTest, AttackSpeedFollowsTheCooldownRate) {
  const MemberPtr& hm = hero->HM();
  HeroHelper::MaintainAnimatorAttackSpeed(*hero);
  EXPECT_FLOAT_EQ(AnimatorOf().GetFloat(Name("attackSpeed")), 1);
  auto rate = AddStat(hm, "cooldownRate%", 0.5f);
  AddStat(hm, "cooldownRate*", 2);
  // The percentage is added to 1 before the multiplier applies: (1 + 0.5) * 2 = 3, and 1 * 2 = 2
  // once the bonus is gone.
  EXPECT_FLOAT_EQ(AnimatorOf().GetFloat(Name("attackSpeed")), 3);
  rate->Set(0);
  EXPECT_FLOAT_EQ(AnimatorOf().GetFloat(Name("attackSpeed")), 2);
}

TEST_F(HeroHelperTest, LookingAtATargetTurnsOnlyTheYawByAFixedShare) {
  // The height of 50 would tilt the model steeply if pitch were followed; only the sideways offset
  // of 10 may count.
  MemberPtr above = AddMonster(Vec3(10, 50, 0));
  HeroHelper::LookAtTarget(*hero, nullptr);
  EXPECT_EQ(hero->Model()->transform.Rotation(), Quat(1, 0, 0, 0));
  HeroHelper::LookAtTarget(*hero, above);
  Vec3 forward = hero->Model()->transform.Forward();
  EXPECT_NEAR(forward.y, 0, 1e-5f);
  EXPECT_GT(forward.x, 0);
  // A tenth of the way from facing +z to facing +x.
  EXPECT_NEAR(AngleBetween(Quat(1, 0, 0, 0), hero->Model()->transform.Rotation()), 9, 0.01f);
  // Each call closes a tenth of the angle still left, 90 to 81 to 72.9 degrees, so the model nears
  // +x without passing it.
  for (int i = 0; i < 200; ++i) HeroHelper::LookAtTarget(*hero, above);
  EXPECT_NEAR(hero->Model()->transform.Forward().x, 1, 1e-3f);
}

TEST_F(HeroHelperTest, EngagementLastsItsDurationAfterTheLatestRun) {
  MemberPtr ability = Extensions::GetHM(hero->GetObject().FindChild("AbilityAttack"));
  OHeroEngage engage;
  Animator& animator = AnimatorOf();
  // Reads the trigger and clears it, so that each check sees only what was set since the previous
  // one.
  auto taken = [&animator](const char* trigger) {
    bool set = animator.GetTrigger(Name(trigger));
    animator.ResetTrigger(Name(trigger));
    return set;
  };
  engage.DoOutcome(Context::Make(ability, nullptr));
  EXPECT_TRUE(taken("engage"));
  Step(40, 0.1f);
  // Runs again 4 s in, while still engaged: this extends the engagement and must not fire "engage"
  // a second time.
  engage.DoOutcome(Context::Make(ability, nullptr));
  EXPECT_FALSE(taken("engage"));
  Step(98, 0.1f);  // 13.8 s after the first run
  EXPECT_FALSE(taken("disengage"));
  // The first check falls 9.8 s after the second run and this one 10.2 s after it, which brackets
  // a duration of about 10 s.
  Step(4, 0.1f);
  EXPECT_TRUE(taken("disengage"));
  EXPECT_FALSE(taken("engage"));
}

TEST_F(HeroHelperTest, LookAtEventTargetTurnsTowardTheEventsTarget) {
  MemberPtr monster = AddMonster(Vec3(0, 0, -4));
  auto& event = AddEvent("Targeter");
  event.precondition = HeroHelper::PreconditionStandard(HeroMonster::Type::Monster);
  // A reach of 6 takes in the monster 4 units behind the hero.
  event.GetObject().transform.SetLocalScale(Vec3(6));
  event.SetEnabled(true);
  Step(3);
  OLookAtEventTarget look;
  look.transformToRotate = Ref<Object>(hero->Model());
  look.event = Ref<Event>(&event);
  look.slerpSpeed = 1;
  // The context is null because the target comes from `event`; a `slerpSpeed` of 1 makes the whole
  // half turn in one call.
  look.DoOutcome(nullptr);
  EXPECT_NEAR(hero->Model()->transform.Forward().z, -1, 1e-4f);
}

}  // namespace
}  // namespace tamsel::testing
