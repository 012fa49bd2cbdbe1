/*
 * Turns a collider's fields and its object's transform into a world volume. WorldShape caches that
 * volume, and the subclasses' MakeShape builds it as a sphere or a box. Enabling and disabling
 * file the collider with Physics, whose slot number tells whether it is still registered.
 */
#include "platform/physics/collider.h"
#include "platform/data/type.h"

#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {
uint64_t g_collidersCreated = 0;
}

Collider::Collider() : _creationOrder(++g_collidersCreated) {}

Collider::~Collider() {
  // Disabled comes before destruction, so this only matters for a system torn down out of order.
  if (_slot >= 0 && Physics::Exists()) Physics::Current().Unregister(*this);
}

int Collider::Layer() const { return GetObject().Layer(); }

const Shape& Collider::WorldShape() const {
  const Transform& transform = GetTransform();
  uint64_t version = transform.Version();
  Vec3 extent = Extent();
  // The transform's version does not cover edits to the collider's own fields, so those are
  // compared as well. A subclass field left out of Extent would leave a stale volume.
  if (version != _shapeVersion || center != _shapeCenter || extent != _shapeExtent) {
    _shape = MakeShape(transform.LocalToWorld(), transform.Rotation(), transform.LossyScale());
    _shapeVersion = version;
    _shapeCenter = center;
    _shapeExtent = extent;
  }
  return _shape;
}

// Built afresh and not stored, so asking about another pose leaves the cached volume alone.
Shape Collider::ShapeAt(const Vec3& position, const Quat& rotation) const {
  Vec3 scale = GetTransform().LossyScale();
  Mat4 toWorld = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation) *
                 glm::scale(Mat4(1.0f), scale);
  return MakeShape(toWorld, rotation, scale);
}

void Collider::Enabled() {
  if (Physics::Exists()) Physics::Current().Register(*this);
}

void Collider::Disabled() {
  if (_slot >= 0 && Physics::Exists()) Physics::Current().Unregister(*this);
}

Shape SphereCollider::MakeShape(const Mat4& toWorld, const Quat& rotation,
                                const Vec3& scale) const {
  Shape shape;
  shape.kind = Shape::Kind::Sphere;
  shape.center = Vec3(toWorld * Vec4(center, 1));
  // Radius 0.5 under scale (1, 2, 3) gives 1.5.
  shape.radius = std::fabs(radius) * std::max({scale.x, scale.y, scale.z});
  return shape;
}

Shape BoxCollider::MakeShape(const Mat4& toWorld, const Quat& rotation, const Vec3& scale) const {
  Shape shape;
  shape.kind = Shape::Kind::Box;
  shape.center = Vec3(toWorld * Vec4(center, 1));
  shape.axes = glm::mat3_cast(rotation);
  // The absolute value keeps mirrored scales from giving negative halves: size 2 at scale -3 gives
  // 3.
  shape.half = glm::abs(size * scale) * 0.5f;
  return shape;
}

void Collider::Describe(Type<Collider>& type) {
  type.Field("center", &Collider::center).Field("isTrigger", &Collider::isTrigger);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::size);
}

}  // namespace tamsel
