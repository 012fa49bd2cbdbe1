/*
 * Checks how tweens report values, finish, stop and depend on their host. The test class puts a
 * Tween component in the scene, which the static calls need, and records each value and each
 * finishing callback; most tests then step exact frames and compare the two.
 */
#include "services/tween/tween.h"

#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

// A sixteenth of a second adds up exactly in binary.
class Tweens : public testing::EngineTest {
 protected:
  Tweens() { scene().CreateObject("Tween").AddComponent<Tween>(); }
  std::vector<float> steps;
  int thens = 0;
  std::function<void(float)> Record() {
    return [this](float v) { steps.push_back(v); };
  }
  std::function<void()> Count() {
    return [this] { ++thens; };
  }
};

TEST_F(Tweens, ZeroDurationFinishesInsideTheCall) {
  // No frame is stepped: the end value and the finishing callback both come before Do returns, and
  // a null handle says that nothing is left to stop.
  EXPECT_EQ(Tween::Do(0, 10, 0, nullptr, Record(), Count()), nullptr);
  EXPECT_EQ(steps, std::vector<float>{10});
  EXPECT_EQ(thens, 1);
}

TEST_F(Tweens, StepsComeAtFrameEndsByGameTime) {
  auto handle = Tween::Do(0, 10, 0.25f, &Tween::Linear(), Record(), Count());
  ASSERT_NE(handle, nullptr);
  Step(4, ExactFrame);
  // Each frame is a quarter of the duration, so the values are 10 times 1/4, 2/4, 3/4 and 1, and
  // float equality holds.
  EXPECT_EQ(steps, (std::vector<float>{2.5f, 5, 7.5f, 10}));
  EXPECT_EQ(thens, 1);
}

TEST_F(Tweens, NegativeDurationOnlyThens) {
  // Unlike a zero duration, this gives a handle and reports no value, yet the callback has run by
  // the time the call returns.
  EXPECT_NE(Tween::Do(0, 10, -1, nullptr, Record(), Count()), nullptr);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(thens, 1);
}

TEST_F(Tweens, DisposedHandleStopsWithoutThen) {
  auto handle = Tween::Do(0, 10, 0.25f, nullptr, Record(), Count());
  Step(1, ExactFrame);
  handle->Dispose();
  Step(4, ExactFrame);
  EXPECT_EQ(steps.size(), 1u);
  EXPECT_EQ(thens, 0);
}

TEST_F(Tweens, TimeScaleZeroRepeatsTheValue) {
  Tween::Do(0, 10, 0.25f, nullptr, Record(), Count());
  Step(1, ExactFrame);
  Time::SetScale(0);
  Step(2, ExactFrame);
  Time::SetScale(1);
  Step(3, ExactFrame);
  // Frames at scale zero still report, but without progress: 2.5 comes three times, then the
  // remaining three quarters follow. The even steps also show that a null easing is linear.
  EXPECT_EQ(steps, (std::vector<float>{2.5f, 2.5f, 2.5f, 5, 7.5f, 10}));
}

TEST_F(Tweens, TweenPosAddsToOtherMotion) {
  Object& mover = scene().CreateObject("mover");
  TweenPos(mover.transform, Vec3(10, 0, 0), 0.25f, &Tween::EaseIO(), nullptr);
  for (int i = 0; i < 4; ++i) {
    // The tween must add its change since the last frame; setting the whole position would wipe
    // out these four steps along z.
    mover.transform.Translate(Vec3(0, 0, 1));
    Step(1, ExactFrame);
  }
  EXPECT_NEAR(mover.transform.Position().x, 10, 1e-4);
  EXPECT_NEAR(mover.transform.Position().z, 4, 1e-4);
}

TEST_F(Tweens, TweensEndWithTheirHost) {
  Tween::Do(0, 10, 0.25f, nullptr, Record(), Count());
  scene().Find("Tween")->Destroy();
  Step(5, ExactFrame);
  // One value may still come in the frame in which the host goes.
  EXPECT_TRUE(steps.empty() || steps.size() == 1);
  EXPECT_EQ(thens, 0);
}

TEST_F(Tweens, ATweenAskedForOnceItsSceneIsGoneFailsUntilANewHostComes) {
  scene().Load("Next");
  Step();
  // The host went with the old scene, and Do makes no new one by itself.
  EXPECT_THROW(Tween::Do(0, 10, 0.25f, nullptr, Record(), Count()), NullReferenceError);
  scene().CreateObject("Tween").AddComponent<Tween>();
  Tween::Do(0, 10, 0.25f, nullptr, Record(), Count());
  Step(4, ExactFrame);
  EXPECT_EQ(thens, 1);
}

}  // namespace
}  // namespace tamsel
