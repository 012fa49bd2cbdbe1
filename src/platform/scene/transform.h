#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace tamsel {

class Object;

/// Position, rotation and scale of an object, relative to its parent. World values are cached and
/// recomputed only after something above or here moved.
class Transform {
 public:
  explicit Transform(Object& object) : _object(object) {}

  Object& GetObject() const { return _object; }

  const Vec3& LocalPosition() const { return _localPosition; }
  const Quat& LocalRotation() const { return _localRotation; }
  const Vec3& LocalScale() const { return _localScale; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerDegrees(degrees)); }
  Vec3 LocalEulerAngles() const { return ToEulerDegrees(_localRotation); }

  Vec3 Position() const;
  Quat Rotation() const;
  /// The world scale, as far as a scale can be read off a matrix that may be skewed.
  Vec3 LossyScale() const;
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  Vec3 EulerAngles() const { return ToEulerDegrees(Rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerDegrees(degrees)); }

  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  void LookAt(const Vec3& target, const Vec3& up = Vec3(0, 1, 0));
  void Translate(const Vec3& worldDelta) { SetPosition(Position() + worldDelta); }

  const Mat4& LocalToWorld() const;
  /// The inverse of `LocalToWorld`, worked out again only after this transform moved.
  const Mat4& WorldToLocal() const;
  Vec3 TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
  Vec3 InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1));
  }
  Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }

  /// Grows whenever this transform's world placement may have changed; caches compare it.
  uint64_t Version() const;

 private:
  friend class Object;
  friend class Scene;
  void MarkDirty();
  void Refresh() const;
  /// Leaves the parent's chain of clean children, before the object leaves the parent.
  void Unlist();

  Object& _object;
  Vec3 _localPosition{0, 0, 0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1, 1, 1};
  mutable Mat4 _world{1.0f};
  mutable Mat4 _inverse{1.0f};
  mutable uint64_t _inverseVersion = 0;  // the `_version` that `_inverse` was taken at
  mutable Quat _worldRotation{1, 0, 0, 0};
  mutable uint64_t _version = 1;
  // The children worked out since this transform was last marked dirty: the only ones a mark has
  // to visit, since the rest are dirty already. A moved monster marks the few parts that were
  // read (its model, the anchor of its bar), not every part it has.
  // They are chained through the children themselves, so a mark walks no list of its own.
  mutable Transform* _firstClean = nullptr;
  mutable Transform* _nextClean = nullptr;  // the next in the parent's chain
  mutable bool _dirty = true;
  mutable bool _listed = false;  // in the parent's chain
};

}  // namespace tamsel
