#include "platform/host/input.h"

#include <gtest/gtest.h>

namespace tamsel {
namespace {

class InputTest : public ::testing::Test {
 protected:
  InputTest() { Input::Reset(); }
  ~InputTest() override { Input::Reset(); }
};

// A host reports the primary finger as a touch, a press of the primary button and, while it
// slides, pointer moves made by the finger: what follows the pointer follows the finger, and a
// phone is not taken for a machine with a mouse.
TEST_F(InputTest, TheFingerCarriesThePointerWithoutPassingForAMouse) {
  const Vec2 from(100, 200), to(160, 260);
  InputEvent down{InputEvent::Kind::TouchDown, {}, from};
  down.touchId = 7;
  Input::Queue(down);
  Input::Queue({InputEvent::Kind::ButtonDown, Name("Fire1"), from});
  Input::BeginFrame();
  InputEvent slide{InputEvent::Kind::TouchMove, {}, to};
  slide.touchId = 7;
  Input::Queue(slide);
  InputEvent pointer{InputEvent::Kind::PointerMove, {}, to};
  pointer.byFinger = true;
  Input::Queue(pointer);
  Input::BeginFrame();

  EXPECT_EQ(Input::PointerPosition(), to);
  EXPECT_EQ(Input::PointerDelta(), to - from);
  EXPECT_TRUE(Input::GetButton(Name("Fire1")));
  EXPECT_FALSE(Input::MousePresent());

  Input::Queue({InputEvent::Kind::PointerMove, {}, from});
  Input::BeginFrame();
  EXPECT_TRUE(Input::MousePresent());
}

}  // namespace
}  // namespace tamsel
