#pragma once

#include "platform/ui/rect_transform.h"

namespace tamsel {

/// Lays out the rectangles under `root`, whose own rectangle is already placed: sizes are worked
/// out per axis, widths first, from the leaves up (content, groups, layout elements), then set from
/// the root down (fitters, groups); then every rectangle is placed. Returns how many were placed.
int LayOutTree(RectTransform& root);

/// Places the rectangles under `root` again in their parents' rectangles as the last layout left
/// them, measuring nothing: enough when only positions changed. Returns how many were placed, and
/// sets `moved` when that changed a position.
int PlaceTree(RectTransform& root, bool& moved);

}  // namespace tamsel
