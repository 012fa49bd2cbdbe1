/*
 * Sends queued input through the running engine to see that a click reaches a component on a
 * collider in front of the main camera, and that resources exist once a pack is in use.
 */
#include "platform/host/standard_systems.h"

#include <gtest/gtest.h>

#include "platform/host/input.h"
#include "platform/physics/collider.h"
#include "platform/register_types.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

/// Counts clicks that reach its object.
class Clickable final : public Component {
 public:
  void PointerClick(PointerEvent& event) override { ++clicks; }
  int clicks = 0;
};

class StandardSystems : public testing::EngineTest {
 protected:
  StandardSystems() : EngineTest(true) {}
  // Moves, presses and releases at one point, then steps three frames so the events are handled
  // before the caller reads a count.
  void Click(Vec2 at) {
    Input::Queue({InputEvent::Kind::PointerMove, Name(), at});
    Input::Queue({InputEvent::Kind::ButtonDown, Name("Fire1"), at});
    Input::Queue({InputEvent::Kind::ButtonUp, Name("Fire1"), at});
    Step(3);
  }
};

TEST_F(StandardSystems, ClicksReachCollidersUnderTheMainCamera) {
  Object& camera = scene().CreateObject("Camera");
  camera.tag = Name("MainCamera");
  camera.AddComponent<Camera>();
  camera.transform.SetPosition(Vec3(0, 0, -10));
  Object& box = scene().CreateObject("Box");
  box.AddComponent<BoxCollider>();
  Clickable& clickable = box.AddComponent<Clickable>();
  // Lets the new camera and box go through a frame before the click. The camera is 10 back along
  // z, so the middle of the screen looks at the box at the origin.
  Step();
  Vec2 centre = host().ScreenSize() * 0.5f;
  Click(centre);
  EXPECT_EQ(clickable.clicks, 1);
  Click(Vec2(5, 5));  // a corner of the screen: nothing there
  EXPECT_EQ(clickable.clicks, 1);
}

TEST_F(StandardSystems, TheGamesPackOpens) {
  UsePack(platform::RegisterTypes);
  EXPECT_TRUE(Resources::Exists());
}

}  // namespace
}  // namespace tamsel
