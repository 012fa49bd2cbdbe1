#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Object;

/// A collider under the pointer, as the 3D side reports it.
struct PickHit {
  Ref<Object> object;  // the collider's object
  Vec3 point{0, 0, 0};
  float distance = 0;
};

/// What the event system asks of the 3D side: the pickable colliders under a screen point (pixels,
/// y up), nearest first. The camera and physics implement it; until one is set, only widgets get
/// pointer events.
class PointerPicker {
 public:
  virtual ~PointerPicker() = default;
  virtual void PickAll(Vec2 screenPoint, std::vector<PickHit>& out) = 0;
};

}  // namespace tamsel
