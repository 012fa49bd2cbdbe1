#pragma once

#include <cstdint>

#include "platform/physics/shapes.h"
#include "platform/scene/component.h"

namespace tamsel {

template <class T>
class Type;

class Physics;

/// A volume that rays, overlaps and contacts find. It follows its object's world position,
/// rotation and scale; its object's layer decides which queries and contacts see it. A trigger
/// collider reports contacts with every other collider it overlaps.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);
  Vec3 center{0, 0, 0};  // in the object's own space
  bool isTrigger = false;

  ~Collider() override;

  /// The volume in the world now.
  const Shape& WorldShape() const;
  Aabb Bounds() const { return WorldShape().Bounds(); }
  /// The volume as it would be with the object at `position` and `rotation`, at its own scale.
  Shape ShapeAt(const Vec3& position, const Quat& rotation) const;
  Vec3 ClosestPoint(const Vec3& point) const { return tamsel::ClosestPoint(WorldShape(), point); }

  int Layer() const;
  /// Colliders are ordered by when they were made; contacts and queries report in that order.
  uint64_t CreationOrder() const { return _creationOrder; }

  void Enabled() final;
  void Disabled() final;

 protected:
  Collider();
  virtual Shape MakeShape(const Mat4& toWorld, const Quat& rotation, const Vec3& scale) const = 0;
  /// The fields besides `center` that shape the volume, so that a change is noticed.
  virtual Vec3 Extent() const = 0;

 private:
  friend class Physics;
  uint64_t _creationOrder;
  int _slot = -1;  // where the physics system keeps it while it takes part
  mutable Shape _shape;
  mutable uint64_t _shapeVersion = 0;
  mutable Vec3 _shapeCenter{0, 0, 0};
  mutable Vec3 _shapeExtent{0, 0, 0};
};

/// A ball. Under a scale that is not the same on every axis, the radius follows the largest.
class SphereCollider final : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);
  float radius = 0.5f;

 protected:
  Shape MakeShape(const Mat4& toWorld, const Quat& rotation, const Vec3& scale) const override;
  Vec3 Extent() const override { return Vec3(radius, 0, 0); }
};

/// A box along its object's axes. A size of 0 on an axis makes a flat but solid box.
class BoxCollider final : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);
  Vec3 size{1, 1, 1};

 protected:
  Shape MakeShape(const Mat4& toWorld, const Quat& rotation, const Vec3& scale) const override;
  Vec3 Extent() const override { return size; }
};

}  // namespace tamsel
