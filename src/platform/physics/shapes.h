#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/core/ray.h"

namespace tamsel {

/// An axis-aligned box in the world.
struct Aabb {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  bool Overlaps(const Aabb& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
  }
};

/// A collider's volume in world space: a sphere, or a box turned by `axes`. A box may be flat
/// (a half extent of 0) and is then still solid for every test here.
struct Shape {
  enum class Kind : uint8_t { Sphere, Box };
  Kind kind = Kind::Sphere;
  Vec3 center{0, 0, 0};
  float radius = 0;      // sphere
  glm::mat3 axes{1.0f};  // box: its local x, y and z as world directions
  Vec3 half{0, 0, 0};    // box: half the size along those axes

  Aabb Bounds() const;
};

struct ShapeHit {
  float distance = 0;
  Vec3 normal{0, 0, 0};
};

/// Where `ray` enters `shape` within `maxDistance`. A ray that starts inside finds no surface to
/// enter.
std::optional<ShapeHit> Intersect(const Shape& shape, const Ray& ray, float maxDistance);

/// Whether the two volumes share a point; touching counts.
bool Overlap(const Shape& a, const Shape& b);

/// The point of `shape` nearest to `point`: the point itself when it lies inside.
Vec3 ClosestPoint(const Shape& shape, const Vec3& point);

/// How far to move the first of two overlapping volumes, and in which direction, to part them.
struct Penetration {
  Vec3 direction{0, 1, 0};
  float distance = 0;
};
std::optional<Penetration> Penetrate(const Shape& a, const Shape& b);

}  // namespace tamsel
