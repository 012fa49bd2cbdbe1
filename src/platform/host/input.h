#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/scene/engine.h"

namespace tamsel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

/// One thing the user did, as a host reports it. Screen positions are pixels, y growing upwards.
struct InputEvent {
  enum class Kind { ButtonDown, ButtonUp, PointerMove, Wheel, TouchDown, TouchMove, TouchUp };
  Kind kind = Kind::PointerMove;
  Name button;          // "Fire1" is the primary button or the first touch
  Vec2 position{0, 0};  // pointer or touch
  Vec2 wheel{0, 0};     // turns, for Wheel
  int touchId = 0;
  // A PointerMove made by the finger that acts as the primary button: it carries the pointer
  // along but is no sign of a mouse.
  bool byFinger = false;
};

/// The input state of this frame. Hosts and tests queue events; at the start of each frame they
/// are applied in order, except that a press and its release never land in the same frame.
class Input {
 public:
  static bool GetButton(Name button);
  static bool GetButtonDown(Name button);
  static bool GetButtonUp(Name button);
  static Vec2 PointerPosition();
  static Vec2 PointerDelta();
  static Vec2 Wheel();
  static const std::vector<Touch>& Touches();
  /// Whether a mouse has been seen (a pointer that moves without touching).
  static bool MousePresent();
  /// Whether the mouse moved this frame (moves made by a finger do not count).
  static bool MouseMoved();

  static void Queue(const InputEvent& event);
  /// Applies what was queued; the input system calls this first thing in a frame.
  static void BeginFrame();
  static void Reset();
};

/// Runs `Input::BeginFrame` at the start of the frame.
class InputSystem final : public EngineSystem {
 public:
  void Input() override;
};

}  // namespace tamsel
