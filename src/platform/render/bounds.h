#pragma once

#include <array>

#include "platform/core/math.h"

namespace tamsel {

/// An axis-aligned box. An empty one (min above max) grows to the first point it takes in.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{-std::numeric_limits<float>::max()};

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  void Encapsulate(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Encapsulate(const Bounds& other) {
    if (other.Empty()) return;
    Encapsulate(other.min);
    Encapsulate(other.max);
  }
  /// The box around this one carried by `matrix`.
  Bounds Transformed(const Mat4& matrix) const {
    Bounds out;
    if (Empty()) return out;
    for (int corner = 0; corner < 8; ++corner) {
      Vec3 point((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                 (corner & 4) ? max.z : min.z);
      out.Encapsulate(Vec3(matrix * Vec4(point, 1)));
    }
    return out;
  }
};

/// The six planes of a view volume, taken from a view-projection matrix; normals point inwards.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection) {
    const Mat4 m = glm::transpose(viewProjection);
    _planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vec4& plane : _planes) plane /= glm::length(Vec3(plane));
  }

  /// False only when the box lies wholly outside one plane; a box near a corner may pass.
  bool Overlaps(const Bounds& box) const {
    if (box.Empty()) return false;
    for (const Vec4& plane : _planes) {
      Vec3 farthest(plane.x > 0 ? box.max.x : box.min.x, plane.y > 0 ? box.max.y : box.min.y,
                    plane.z > 0 ? box.max.z : box.min.z);
      if (glm::dot(Vec3(plane), farthest) + plane.w < 0) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace tamsel
