#pragma once

#include "platform/core/math.h"

namespace tamsel {

/// A half-line from `origin` along `direction`, which has unit length.
struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace tamsel
