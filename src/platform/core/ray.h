#pragma once

#include "platform/core/math.h"

namespace tamsel {

/// A half-line from `origin` along `direction`, which is kept of unit length.
struct Ray {
  Ray() = default;
  Ray(const Vec3& from, const Vec3& towards) : origin(from) {
    float length = glm::length(towards);
    direction = length > 0 ? towards / length : Vec3(0);
  }
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
};

}  // namespace tamsel
