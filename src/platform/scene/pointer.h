#pragma once

#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Object;

/// What a pointer did, as delivered to a widget or a pickable collider. Screen positions are in
/// pixels with y growing upwards.
struct PointerEvent {
  int pointerId = 0;    // -1 the mouse's left button, 0 and up touches
  Vec2 position{0, 0};  // now
  Vec2 pressPosition{0, 0};
  Vec2 delta{0, 0};   // since the last frame
  Vec2 scroll{0, 0};  // wheel turns, for Scroll
  bool dragging = false;
  Ref<Object> target;           // the object that received this event
  Ref<Object> hit;              // the object under the pointer
  Vec3 worldPosition{0, 0, 0};  // where a collider was hit
  bool used = false;
};

}  // namespace tamsel
