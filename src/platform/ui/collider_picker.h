#pragma once

#include "platform/ui/pointer_picker.h"

namespace tamsel {

/// Finds the colliders under a screen point along the main camera's ray, nearest first, so that
/// pointer events reach 3D objects where no widget takes them. Trigger volumes are not picked: they
/// sense what enters them and have no surface to touch, and a wide one (a range, a search volume)
/// would otherwise take every click made inside it.
class ColliderPicker final : public PointerPicker {
 public:
  void PickAll(Vec2 screenPoint, std::vector<PickHit>& out) override;
};

}  // namespace tamsel
