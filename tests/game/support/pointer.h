#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/core/math.h"

namespace tamsel {
class Object;
}

namespace tamsel::testing {

/// Plays the game the way a person does, by mouse or by one finger, one frame per step so that a
/// press and its release never share a frame. A finger goes in as the hosts report it: a touch
/// that is also the primary button, with pointer moves made by the finger while it slides.
class Pointer {
 public:
  enum class Device { Mouse, Finger };

  /// `step` runs one frame of the engine.
  explicit Pointer(std::function<void()> step, Device device = Device::Mouse)
      : _step(std::move(step)), _device(device) {}

  /// The screen point (pixels, y up) at the middle of a widget, or of the object at `path`.
  static Vec2 CentreOf(const Object& widget);
  static Vec2 CentreOf(const std::string& path);
  /// Where the main camera shows a world point.
  static Vec2 ScreenOf(const Vec3& world);

  /// A finger that is not down is nowhere: moving it only runs the frames.
  void MoveTo(Vec2 screen, int frames = 1);
  void Click(Vec2 screen);
  void Click(const std::string& path) { Click(CentreOf(path)); }
  /// Presses at `from`, moves there in `steps` frames, and releases at `to`.
  void Drag(Vec2 from, Vec2 to, int steps = 8);
  /// A press at `at` and its release, each in a frame of its own, for gestures held in between.
  void Press(Vec2 at);
  void Release(Vec2 at);

 private:
  std::function<void()> _step;
  Device _device;
  bool _down = false;
};

}  // namespace tamsel::testing
