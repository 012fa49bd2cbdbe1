// Presses, the ground point and the interface modes, driven by pointer events.

#include <string>
#include <vector>

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "game/units/hero_base.h"
#include "pointer_run.h"

namespace tamsel::testing {
namespace {

// Feeds pointer moves, presses and releases, or named triggers, into a built run and then reads
// the static state that UIController keeps. Each pointer event is followed by at least one Step,
// and the results are read only after that frame. The fixture lays out one bar on the UI layer,
// with an overlay of layer 0 covering its right quarter, so a test can press the interface, the
// overlay or open ground by choosing a point.
class UIControllerTest : public PointerRunTest {
 protected:
  UIControllerTest() {
    BuildRun([this] {
      Panel("Bar", Vec2(0, 0), Vec2(400, 100), GameLayers::UI);
      // An overlay of another layer drawn above part of the bar.
      Panel("Overlay", Vec2(300, 0), Vec2(100, 100), 0);
    });
  }
  /// Where the main camera's ray through a screen point meets the ground plane y = 0.
  static Vec3 GroundUnder(Vec2 screen) {
    // Solves origin.y + t * direction.y = 0: from a height of 10 with direction.y at -0.5, t is
    // 20. The ray must not run level with the ground, or the division is by zero.
    Ray ray = Camera::Main()->ScreenPointToRay(screen);
    float t = -ray.origin.y / ray.direction.y;
    return ray.origin + ray.direction * t;
  }
};

TEST_F(UIControllerTest, APressRemembersWhetherItBeganOnTheInterfaceUntilItsRelease) {
  struct Case {
    const char* what;
    Vec2 start, then;
    bool overUI;
  };
  // x = 350 lies inside both panels, and the expected false shows that the topmost one decides, by
  // its layer.
  const Case cases[] = {
      {"on the bar, then over the ground", {100, 50}, {640, 500}, true},
      {"on an overlay of another layer above the bar", {350, 50}, {350, 50}, false},
      {"over the ground, then onto the bar", {640, 500}, {100, 50}, false},
  };
  for (const Case& c : cases) {
    Move(c.start);
    Step();
    Press(c.start);
    Step();
    EXPECT_TRUE(UIController::Pressed) << c.what;
    EXPECT_EQ(UIController::PressedOverUI, c.overUI) << c.what;
    // Neither the flag nor the start position may change when the held pointer crosses to the
    // other kind of place.
    Move(c.then);
    Step(2);
    EXPECT_EQ(UIController::PressedOverUI, c.overUI) << c.what;
    EXPECT_EQ(UIController::InitialMousePosition, Vec3(c.start, 0)) << c.what;
    Release(c.then);
    Step();
    EXPECT_FALSE(UIController::Pressed) << c.what;
    EXPECT_FALSE(UIController::PressedOverUI) << c.what;
  }
}

TEST_F(UIControllerTest, TheGroundPointFollowsTheHeldPointerAndStaysAfterTheRelease) {
  Cam().grabSpeed = 0;  // the view stays put, so the ray is the same one each frame
  Vec2 a(640, 400), b(900, 300);
  Move(a);
  Step();
  Press(a);
  Step();
  EXPECT_NEAR(glm::distance(UIController::GroundPoint.point, GroundUnder(a)), 0, 1e-3f);
  Move(b);
  Step();
  Vec3 atB = UIController::GroundPoint.point;
  EXPECT_NEAR(glm::distance(atB, GroundUnder(b)), 0, 1e-3f);
  Release(b);
  Step();
  // Moving back to a without a press would shift the point if hovering updated it, hence the exact
  // comparison with atB.
  Move(a);
  Step();
  EXPECT_EQ(UIController::GroundPoint.point, atB);
}

TEST_F(UIControllerTest, AGroundCastThatMissesStoresTheOrigin) {
  // A small ground leaves the corners of the view over nothing.
  scene().Find("Ground")->GetComponent<BoxCollider>()->size = Vec3(4, 1, 4);
  Vec2 sky(4, 716);
  Move(sky);
  Step();
  Press(sky);
  Step();
  // The missing collider tells a miss from a real hit at the origin.
  EXPECT_FALSE(UIController::GroundPoint.collider);
  EXPECT_EQ(UIController::GroundPoint.point, Vec3(0));
}

TEST_F(UIControllerTest, ATouchOutsideTheInterfaceClosesPanelsOnlyInTheNormalMode) {
  int dismissed = 0;
  // Declared after the counter, so it is destroyed before the variable its callback refers to.
  Disposable watch =
      ENamedTrigger::Subscribe(Name("dismissUI"), [&](const MemberPtr&) { ++dismissed; });
  for (const std::string& state :
       {UIController::Normal, UIController::Special, UIController::Targeting}) {
    UIController::State = state;
    dismissed = 0;
    ENamedTrigger::Do(Name("nonUITouch"));
    EXPECT_EQ(dismissed, state == UIController::Normal ? 1 : 0) << state;
  }
}

TEST_F(UIControllerTest, OnlyTheHoveredHerosExitClearsIt) {
  auto member = [&](const char* name) {
    Object& object = scene().CreateObject(name, scene().Find("Game"));
    object.AddComponent<HMBehaviour>();
    object.AddComponent<HeroBase>();
    return Extensions::GetHM(&object);
  };
  Step();
  MemberPtr a = member("A"), b = member("B");
  HeroBase* baseA = a->GameObject().GetComponent<HeroBase>();
  ENamedTrigger::Do(Name("heroMouseEnter"), a);
  EXPECT_EQ(UIController::HoveredHero.Get(), baseA);
  // Should the exit of one hero arrive after the enter of the next, it must not wipe the newer
  // hover.
  ENamedTrigger::Do(Name("heroMouseExit"), b);
  EXPECT_EQ(UIController::HoveredHero.Get(), baseA);
  ENamedTrigger::Do(Name("heroMouseExit"), a);
  EXPECT_FALSE(UIController::HoveredHero);
}

TEST_F(UIControllerTest, TheControllersMemberIsTheSelectionChannel) {
  ASSERT_TRUE(UIController::HM);
  EXPECT_EQ(&UIController::HM->GameObject(), scene().Find("Game/UIController"));
  EXPECT_EQ(UIController::State, UIController::Normal);
}

}  // namespace
}  // namespace tamsel::testing
