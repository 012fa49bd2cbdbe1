/*
 * Plays a one-bone arm through an Animator with three states and checks transitions, triggers,
 * cross-fades, events and errors. Each clip holds the arm at one constant height, so the height
 * alone tells how far a blend has come. The fixture wires model, states and parameters while the
 * object is inactive and then switches it on; the tests set parameters, step by fixed times and
 * read the state, the pose or the events heard.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/animation/animation_system.h"
#include "platform/model/model_asset.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

using testing::EngineTest;

// An arm that stays at rest when idle, is lifted by one when walking, and swings in an attack
// of one second with a "hit" at 0.43.
ModelDescription ArmModel() {
  ModelDescription model;
  ModelBone arm;
  arm.name = "Arm";
  model.bones = {arm};
  model.parts = {MakePart(ShapeKind::Box, Vec3(0.2f), Vec3(0), Vec4(1), "Arm")};
  // Makes a clip with a single key at time 0, which holds for the whole length, so the clip's own
  // time never changes the arm's height.
  auto clip = [](float length, bool loop, float lift) {
    AnimationClip out;
    out.length = length;
    out.loop = loop;
    BoneTrack track;
    track.bone = Name("Arm");
    // A key is the time followed by x, y and z, so `lift` raises the arm along y.
    track.position = {{0, 0, lift, 0}};
    out.tracks = {track};
    return out;
  };
  model.clips[Name("idle")] = clip(2, true, 0);
  model.clips[Name("walk")] = clip(0.8f, true, 1);
  model.clips[Name("attack")] = clip(1, false, 0);
  model.clips.Find(Name("attack"))->events = {{0.43f, Name("hit")}};
  return model;
}

AnimatorCondition When(const char* parameter, ConditionMode mode = ConditionMode::If) {
  return AnimatorCondition{Name(parameter), mode, 0};
}

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    engine().AddSystem<AnimationSystem>();
    const Model& model = ModelAssets::Add(Name("test/arm"), ArmModel());
    Object& object = scene().CreateObject("Hero");
    // Kept inactive until the model, states and parameters are in place, so nothing starts half
    // set up.
    object.SetActive(false);
    renderer = &object.AddComponent<MeshRenderer>();
    renderer->SetModel(model);
    animator = &object.AddComponent<Animator>();
    // Only the attack names a parameter for its speed; the first state listed is the one the
    // animator starts in.
    animator->states = {{Name("idle"), Name("idle"), 1, {}},
                        {Name("walk"), Name("walk"), 1, {}},
                        {Name("attack"), Name("attack"), 1, Name("attackSpeed")}};
    // The fields are from, to, conditions, exit time and fade seconds. An empty source matches
    // whatever state is playing, -1 means no exit time, and 1 leaves the attack once it has played
    // through.
    animator->transitions = {
        {{}, Name("attack"), {When("attack")}, -1, 0.1f},
        {Name("attack"), Name("idle"), {}, 1, 0.2f},
        {Name("idle"), Name("walk"), {When("walking")}, -1, 0.5f},
        {Name("walk"), Name("idle"), {When("walking", ConditionMode::IfNot)}, -1, 0.5f}};
    animator->events = {{Name("attack"), 0.43f, Name("hit")}};
    animator->floats[Name("attackSpeed")] = 1;
    animator->bools[Name("walking")] = false;
    animator->triggers.Add("attack");
    object.SetActive(true);
  }

  // Bone 0 is the root, so the arm, the only bone of the model, is bone 1.
  float ArmLift() const { return renderer->Pose().LocalPosition(1).y; }

  // Seconds of steps until `done` holds.
  template <class Done>
  float SecondsUntil(Done done, float step = 0.01f) {
    // Checks before it steps, so the result is 0 when `done` already holds. It gives up after
    // about 10 seconds, which makes a state that never comes fail the caller's comparison instead
    // of hanging the test.
    float seconds = 0;
    while (!done() && seconds < 10) {
      Step(1, step);
      seconds += step;
    }
    return seconds;
  }

  MeshRenderer* renderer = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInItsFirstStateAndATriggerIsUsedUpByItsTransition) {
  EXPECT_EQ(animator->CurrentState(), Name("idle"));
  animator->SetTrigger(Name("attack"));
  EXPECT_TRUE(animator->GetTrigger(Name("attack")));
  // One step uses up the trigger and begins the 0.1 second fade, so the attack is still the next
  // state and not the current one.
  Step();
  EXPECT_FALSE(animator->GetTrigger(Name("attack")));
  EXPECT_EQ(animator->NextState(), Name("attack"));
  Step(10);
  EXPECT_EQ(animator->CurrentState(), Name("attack"));
  EXPECT_FALSE(animator->InTransition());

  // A reset trigger starts nothing.
  animator->SetTrigger(Name("attack"));
  animator->ResetTrigger(Name("attack"));
  Step();
  EXPECT_FALSE(animator->InTransition());
}

TEST_F(AnimatorTest, TheAttackKeepsPaceWithTheSpeedParameterAndEndsByItsExitTime) {
  for (float speed : {1.0f, 2.0f, 0.5f}) {
    // Each speed starts from idle again, so nothing carries over from the round before.
    animator->Play(Name("idle"));
    animator->SetFloat(Name("attackSpeed"), speed);
    animator->SetTrigger(Name("attack"));
    Step(1, 0.01f);
    float half = SecondsUntil([&] { return animator->NormalizedTime() >= 0.5f; });
    // The step above already played 0.01 seconds that `half` does not count: 0.49 is expected at
    // speed 1, 0.24 at speed 2 and 0.99 at speed 0.5.
    EXPECT_NEAR(half, 0.5f / speed - 0.01f, 0.02f) << speed;
    float rest = SecondsUntil([&] { return animator->NextState() == Name("idle"); });
    EXPECT_NEAR(half + rest, 1.0f / speed, 0.03f) << speed;
    // 0.3 seconds outlast the 0.2 second fade back to idle.
    Step(30, 0.01f);
    EXPECT_EQ(animator->CurrentState(), Name("idle")) << speed;
  }
}

TEST_F(AnimatorTest, ACrossFadeBlendsThePosesOverItsDuration) {
  animator->SetBool(Name("walking"), true);
  // 0.25 of the 0.5 seconds have passed, so the arm is half way between 0 and 1.
  Step(5, 0.05f);
  EXPECT_TRUE(animator->InTransition());
  EXPECT_NEAR(ArmLift(), 0.5f, 1e-4f);
  // Another 0.3 seconds make 0.55 in all, just past the end of the fade.
  Step(3, 0.1f);
  EXPECT_EQ(animator->CurrentState(), Name("walk"));
  EXPECT_NEAR(ArmLift(), 1.0f, 1e-4f);

  animator->SetBool(Name("walking"), false);
  Step(10, 0.1f);
  EXPECT_EQ(animator->CurrentState(), Name("idle"));
  EXPECT_NEAR(ArmLift(), 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, RaisesAnEventOnceAnAttackWhenItsTimeIsPassed) {
  std::vector<float> heard;
  Disposable listening = animator->onEvent.Add([&](Name name) {
    EXPECT_EQ(name, Name("hit"));
    heard.push_back(animator->NormalizedTime());
  });
  animator->SetFloat(Name("attackSpeed"), 2);
  animator->SetTrigger(Name("attack"));
  // One second is enough for the attack at double speed (0.5 seconds) and its fade back, so the
  // next trigger starts a second attack.
  Step(100, 0.01f);
  ASSERT_EQ(heard.size(), 1u);
  // At speed 2 a step of 0.01 seconds moves the attack by 0.02, so the event may be heard up to
  // 0.02 after 0.43.
  EXPECT_NEAR(heard[0], 0.43f, 0.021f);
  animator->SetTrigger(Name("attack"));
  Step(100, 0.01f);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AnimatorTest, ParametersItDoesNotHaveAreErrorsThatNameIt) {
  try {
    // Misspelt on purpose: the message has to name the object, the component and the parameter.
    animator->SetFloat(Name("atackSpeed"), 1);
    FAIL() << "no error";
  } catch (const ArgumentError& error) {
    EXPECT_STREQ(error.what(), "Hero (Animator): no float parameter \"atackSpeed\"");
  }
  // "walking" exists, but as a bool, so it does not count as a trigger.
  EXPECT_THROW(animator->SetTrigger(Name("walking")), ArgumentError);
  EXPECT_THROW(animator->Play(Name("fly")), ArgumentError);
}

TEST_F(AnimatorTest, StandsStillWhileGameTimeDoes) {
  animator->SetTrigger(Name("attack"));
  Step(5, 0.02f);
  float before = animator->NormalizedTime();
  Time::SetScale(0);
  Step(20, 0.02f);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), before);
  // The scale is set by a static call and not on this fixture, so it is put back to 1.
  Time::SetScale(1);
}

}  // namespace
}  // namespace tamsel
