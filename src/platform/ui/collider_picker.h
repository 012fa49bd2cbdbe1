#pragma once

#include "platform/ui/pointer_picker.h"

namespace tamsel {

/// Finds the colliders under a screen point along the main camera's ray, nearest first, so that
/// pointer events reach 3D objects where no widget takes them. Triggers are volumes that sense,
/// not things to touch: a ray passes through them.
class ColliderPicker final : public PointerPicker {
 public:
  void PickAll(Vec2 screenPoint, std::vector<PickHit>& out) override;
};

}  // namespace tamsel
