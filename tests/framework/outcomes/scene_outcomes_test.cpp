/*
 * Runs outcomes that act on the scene: activating objects, moving, turning and scaling transforms,
 * setting the time scale and changing widgets. Most are run on `onUnit`, a context with the unit's
 * member as destination and no source, so that an outcome with no target of its own falls back to
 * the unit. The tests then set explicit and computed targets to show which one wins.
 */
#include "framework/outcomes/scene_outcomes.h"

#include <gtest/gtest.h>

#include "framework/outcomes/widget_outcomes.h"
#include "outcome_fixture.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace tamsel {
namespace {

class SceneOutcomes : public testing::OutcomeTest {
 protected:
  SceneOutcomes() {
    unit = &scene().CreateObject("unit");
    member = unit->AddComponent<HMBehaviour>().hm_Unsafe;
    onUnit = Context::Make(nullptr, member);
  }
  Object* unit;
  MemberPtr member;
  ContextPtr onUnit;
};

TEST_F(SceneOutcomes, SetActiveTargetsTheDynamicObjectThenTheFieldThenTheDestination) {
  Object& other = scene().CreateObject("other");
  OSetActive outcome;
  outcome.DoOutcome(onUnit);
  EXPECT_FALSE(unit->ActiveSelf());
  outcome.gameObject = &other;
  // The other object stays active because a computed target that names nothing ends the search;
  // neither the field nor the destination is tried.
  outcome.gameObject_D = testing::Constant(Ref<Object>());  // wins, and names nothing
  outcome.DoOutcome(onUnit);
  EXPECT_TRUE(other.ActiveSelf());
  outcome.gameObject_D = nullptr;
  outcome.DoOutcome(onUnit);
  EXPECT_FALSE(other.ActiveSelf());
}

TEST_F(SceneOutcomes, TransformOutcomesMoveTurnAndScaleTheirTarget) {
  Object& child = scene().CreateObject("child", unit);
  // The parent's offset of 5 makes local and world positions differ. Adding locally twice gives a
  // local y of 2, while the later world position must come out as (0, 1, 0) whatever the parent's
  // offset.
  unit->transform.SetLocalPosition(Vec3(5, 0, 0));
  OSetTransformPosition raise;
  raise.transform = &child;
  raise.newPosition = testing::Constant(Vec3(0, 1, 0));
  raise.add = raise.local = true;
  raise.DoOutcome(onUnit);
  raise.DoOutcome(onUnit);
  EXPECT_EQ(child.transform.LocalPosition(), Vec3(0, 2, 0));
  raise.add = raise.local = false;
  raise.DoOutcome(onUnit);
  EXPECT_EQ(child.transform.Position(), Vec3(0, 1, 0));

  OSetTransformScaleAll scale;
  scale.scale = 2;
  unit->transform.SetLocalScale(Vec3(3, 1, 0.5f));
  scale.DoOutcome(onUnit);  // no transform set: the destination's
  // The scale replaces all three axes; multiplying would have given (6, 2, 1).
  EXPECT_EQ(unit->transform.LocalScale(), Vec3(2, 2, 2));

  OSetTransformRotation turn;
  turn.newRotation = testing::Constant(EulerDegrees(Vec3(0, 90, 0)));
  turn.DoOutcome(onUnit);
  // The turned direction is compared within a tolerance because float rotation does not give exact
  // zeros and ones.
  EXPECT_NEAR(glm::length(unit->transform.Forward() - Vec3(1, 0, 0)), 0, 1e-5f);
}

TEST_F(SceneOutcomes, TimeScaleZeroStopsGameTimers) {
  int fired = 0;
  Disposable timer = Scheduler::Get().Delay(0.5, [&] { ++fired; });
  OSetTimeScale stop;
  stop.timeScale = 0;
  stop.DoOutcome(nullptr);
  // Ten frames make a full second, twice the timer's delay, yet none of it counts at scale 0. The
  // default scale set afterwards lets the same timer run on and fire once.
  Step(10, 0.1f);
  EXPECT_EQ(fired, 0);
  OSetTimeScale go;
  go.DoOutcome(nullptr);
  Step(10, 0.1f);
  EXPECT_EQ(fired, 1);
}

TEST_F(SceneOutcomes, WidgetOutcomesFallBackToTheDestinationsWidget) {
  Button& button = unit->AddComponent<Button>();
  Image& image = unit->AddComponent<Image>();
  OSetButtonInteractable off;
  off.DoOutcome(onUnit);
  EXPECT_FALSE(button.interactable);
  OSetImageColour colour;
  colour.colour_D = testing::Constant(Vec4(1, 0, 0, 1));
  colour.DoOutcome(onUnit);
  EXPECT_EQ(image.color, Vec4(1, 0, 0, 1));
  OSetImageFillAmount fill;  // needs its image set
  fill.fillAmount = testing::Constant(0.25f);
  fill.DoOutcome(onUnit);
  // The unit has an image, but this outcome does not look for it on the destination, so the amount
  // stays at 1 until `image` is set.
  EXPECT_EQ(image.fillAmount, 1);
  fill.image = &image;
  fill.DoOutcome(onUnit);
  EXPECT_EQ(image.fillAmount, 0.25f);
  off.DoOutcome(nullptr);  // neither a widget nor a destination: nothing
}

}  // namespace
}  // namespace tamsel
