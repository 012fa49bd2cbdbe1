/*
 * Answers ray, nearest-point, overlap and penetration questions for spheres and turned boxes. Box
 * work mostly happens in the box's own frame, where it becomes axis-aligned, and results are
 * turned back to world space. Sphere against box reduces to the box point nearest the sphere's
 * centre, while box against box looks for a separating axis. The box code relies on `axes` being
 * orthonormal, and the sphere code on radii that are not negative.
 */
#include "platform/physics/shapes.h"

#include <algorithm>

namespace tamsel {
namespace {

constexpr float Tiny = 1e-6f;

// The transpose undoes the rotation only because the axes are perpendicular unit vectors; a scaled
// matrix would give wrong coordinates.
Vec3 ToLocal(const Shape& box, const Vec3& world) {
  return glm::transpose(box.axes) * (world - box.center);
}

// The direction returned moves the sphere out of the box, so a caller with the box first has to
// flip it.
std::optional<Penetration> SphereBox(const Shape& sphere, const Shape& box) {
  Vec3 nearest = ClosestPoint(box, sphere.center);
  Vec3 away = sphere.center - nearest;
  float distance2 = glm::dot(away, away);
  if (distance2 > sphere.radius * sphere.radius) return std::nullopt;
  // Below this the centre is on or in the box, and dividing by the distance would give no usable
  // direction.
  if (distance2 > Tiny * Tiny) {
    float distance = std::sqrt(distance2);
    return Penetration{away / distance, sphere.radius - distance};
  }
  // The centre is inside: leave through the nearest face. A flat box's face is the plane itself.
  Vec3 local = ToLocal(box, sphere.center);
  int best = 0;
  float bestDepth = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    // With half extents (1, 2, 3), radius 0.5 and a local centre of (0.5, 0, 0), the depths are
    // 0.5, 2 and 3. The way out is +x by 0.5 + 0.5 = 1, which leaves the centre at 1.5 and the
    // sphere touching the face.
    float depth = box.half[i] - std::fabs(local[i]);
    if (depth < bestDepth) {
      bestDepth = depth;
      best = i;
    }
  }
  float side = local[best] >= 0 ? 1.0f : -1.0f;
  return Penetration{box.axes[best] * side, sphere.radius + bestDepth};
}

// Half the length of the box's shadow on the axis, which must be a unit vector for the result to
// be a distance.
float ProjectedRadius(const Shape& box, const Vec3& axis) {
  return box.half.x * std::fabs(glm::dot(box.axes[0], axis)) +
         box.half.y * std::fabs(glm::dot(box.axes[1], axis)) +
         box.half.z * std::fabs(glm::dot(box.axes[2], axis));
}

// Separating axes: the six face normals, then the nine edge crosses. The shallowest overlap is the
// way out; faces win ties so that boxes resting on each other part along the face.
std::optional<Penetration> BoxBox(const Shape& a, const Shape& b) {
  Vec3 between = b.center - a.center;
  Penetration best;
  best.distance = std::numeric_limits<float>::infinity();
  // Returns false when the axis separates the boxes, which settles the whole test. Two boxes of
  // half extent 1 with centres 1.5 apart along x overlap there by 1 + 1 - 1.5 = 0.5.
  auto test = [&](Vec3 axis, float preference) {
    float length = glm::length(axis);
    if (length < Tiny) return true;  // parallel edges: the face axes cover it
    axis /= length;
    float offset = glm::dot(between, axis);
    float overlap = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::fabs(offset);
    if (overlap < 0) return false;
    // The factor 1.05 makes an edge axis win only when clearly shallower: against a face overlap
    // of 1, an edge overlap of 0.97 scales to 1.0185 and loses, while 0.95 scales to 0.9975 and
    // wins. The unscaled overlap is what gets stored.
    if (overlap * preference < best.distance) {
      best.distance = overlap;
      // A positive offset puts b further along the axis, so a has to move the other way.
      best.direction = offset > 0 ? -axis : axis;
    }
    return true;
  };
  for (int i = 0; i < 3; ++i) {
    if (!test(a.axes[i], 1.0f) || !test(b.axes[i], 1.0f)) return std::nullopt;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (!test(glm::cross(a.axes[i], b.axes[j]), 1.05f)) return std::nullopt;
    }
  }
  return best;
}

}  // namespace

Aabb Shape::Bounds() const {
  Vec3 extent;
  if (kind == Kind::Sphere) {
    extent = Vec3(radius);
  } else {
    for (int i = 0; i < 3; ++i) {
      // Absolute values add up the reach of all three box axes: a unit-half box turned 45 degrees
      // about z reaches 0.707 + 0.707 = 1.414 along x.
      extent[i] = std::fabs(axes[0][i]) * half.x + std::fabs(axes[1][i]) * half.y +
                  std::fabs(axes[2][i]) * half.z;
    }
  }
  return Aabb{center - extent, center + extent};
}

std::optional<ShapeHit> Intersect(const Shape& shape, const Ray& ray, float maxDistance) {
  if (ray.direction == Vec3(0)) return std::nullopt;
  if (shape.kind == Shape::Kind::Sphere) {
    // Solves the quadratic for a unit-length direction, whose squared term has factor 1. From (-5,
    // 0, 0) towards +x at a unit sphere on the origin, b = -5, c = 24, the discriminant is 1 and t
    // = 5 - 1 = 4.
    Vec3 m = ray.origin - shape.center;
    float b = glm::dot(m, ray.direction);
    float c = glm::dot(m, m) - shape.radius * shape.radius;
    if (c <= 0 || b > 0) return std::nullopt;  // starts inside, or points away
    float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return std::nullopt;
    // A sphere of radius 0 has no surface normal to compute, so the hit faces back along the ray.
    Vec3 normal = shape.radius > 0 ? (ray.At(t) - shape.center) / shape.radius : -ray.direction;
    return ShapeHit{t, normal};
  }
  Vec3 origin = ToLocal(shape, ray.origin);
  Vec3 direction = glm::transpose(shape.axes) * ray.direction;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces either misses the box or is not limited by them;
    // skipping also avoids dividing by almost zero.
    if (std::fabs(direction[i]) < 1e-12f) {
      if (std::fabs(origin[i]) > shape.half[i]) return std::nullopt;
      continue;
    }
    float t1 = (-shape.half[i] - origin[i]) / direction[i];
    float t2 = (shape.half[i] - origin[i]) / direction[i];
    if (t1 > t2) std::swap(t1, t2);
    // The ray is inside the box from its last entry to its first exit over the three axes. The
    // axis of the last entry is the face that was hit.
    if (t1 > enter) {
      enter = t1;
      enterAxis = i;
    }
    leave = std::min(leave, t2);
    // Strict, so that a flat box, whose t1 and t2 are equal on its thin axis, can still be hit.
    if (enter > leave) return std::nullopt;
  }
  // A negative entry means the ray starts inside the box or the box lies behind it.
  if (enterAxis < 0 || enter < 0 || enter > maxDistance) return std::nullopt;
  Vec3 normal = shape.axes[enterAxis] * (direction[enterAxis] > 0 ? -1.0f : 1.0f);
  return ShapeHit{enter, normal};
}

Vec3 ClosestPoint(const Shape& shape, const Vec3& point) {
  if (shape.kind == Shape::Kind::Sphere) {
    Vec3 offset = point - shape.center;
    float distance = glm::length(offset);
    // Returning here also keeps the division below away from a distance of 0.
    if (distance <= shape.radius) return point;
    return shape.center + offset * (shape.radius / distance);
  }
  // Clamping in the box's frame moves an outside point to the surface and leaves an inside point
  // unchanged.
  Vec3 local = glm::clamp(ToLocal(shape, point), -shape.half, shape.half);
  return shape.center + shape.axes * local;
}

bool Overlap(const Shape& a, const Shape& b) {
  if (a.kind == Shape::Kind::Sphere && b.kind == Shape::Kind::Sphere) {
    Vec3 between = b.center - a.center;
    float reach = a.radius + b.radius;
    return glm::dot(between, between) <= reach * reach;
  }
  if (a.kind == Shape::Kind::Sphere || b.kind == Shape::Kind::Sphere) {
    const Shape& sphere = a.kind == Shape::Kind::Sphere ? a : b;
    const Shape& box = a.kind == Shape::Kind::Sphere ? b : a;
    Vec3 away = sphere.center - ClosestPoint(box, sphere.center);
    return glm::dot(away, away) <= sphere.radius * sphere.radius;
  }
  return BoxBox(a, b).has_value();
}

// Shapes that just touch give a depth of 0, not nullopt. Spheres of radius 1 and 2 with centres
// 2.5 apart give 0.5.
std::optional<Penetration> Penetrate(const Shape& a, const Shape& b) {
  if (a.kind == Shape::Kind::Sphere && b.kind == Shape::Kind::Sphere) {
    Vec3 away = a.center - b.center;
    float distance = glm::length(away);
    float depth = a.radius + b.radius - distance;
    if (depth < 0) return std::nullopt;
    // Centres that coincide give no direction, so straight up is used.
    return Penetration{distance > Tiny ? away / distance : Vec3(0, 1, 0), depth};
  }
  if (a.kind == Shape::Kind::Sphere) return SphereBox(a, b);
  if (b.kind == Shape::Kind::Sphere) {
    std::optional<Penetration> result = SphereBox(b, a);
    if (result) result->direction = -result->direction;
    return result;
  }
  return BoxBox(a, b);
}

}  // namespace tamsel
