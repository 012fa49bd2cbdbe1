/*
 * Caches world matrices and rotations and works them out when read, not when moved. A setter
 * stores the local value and calls MarkDirty, which passes the mark down to children refreshed
 * since the last one. A getter calls Refresh, which brings the ancestors up to date first and
 * links this transform into its parent's chain. Each clean child must be in that chain, or a move
 * of the parent would leave its cache stale.
 */
#include "platform/scene/transform.h"

#include <utility>

#include "platform/scene/object.h"

namespace tamsel {

void Transform::MarkDirty() {
  // A dirty transform's descendants are all dirty already (refreshing one refreshes its ancestors
  // first, and a new child starts dirty), so the walk can stop there.
  if (_dirty) return;
  _dirty = true;
  // The chain is emptied as it is walked, so each child can link itself in again at its next
  // Refresh.
  for (Transform* child = std::exchange(_firstClean, nullptr); child;) {
    Transform* next = std::exchange(child->_nextClean, nullptr);
    child->_listed = false;
    child->MarkDirty();
    child = next;
  }
}

void Transform::Unlist() {
  if (!_listed) return;
  _listed = false;
  // A listed transform has a parent, and it must still be set here, so this has to run before the
  // object is detached.
  Transform** link = &_object.Parent()->transform._firstClean;
  while (*link && *link != this) link = &(*link)->_nextClean;
  if (*link) *link = _nextClean;
  _nextClean = nullptr;
}

void Transform::Refresh() const {
  if (!_dirty) return;
  // Translation, rotation and scale, composed without multiplying whole matrices.
  Mat4 local = glm::mat4_cast(_localRotation);
  // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so scale
  // applies first.
  local[0] *= _localScale.x;
  local[1] *= _localScale.y;
  local[2] *= _localScale.z;
  local[3] = Vec4(_localPosition, 1);
  if (Object* parent = _object.Parent()) {
    const Transform& above = parent->transform;
    // Reading the parent refreshes it, so it is clean before this child joins its chain.
    _world = above.LocalToWorld() * local;
    _worldRotation = above.Rotation() * _localRotation;
    if (!_listed) {
      _nextClean = above._firstClean;
      above._firstClean = const_cast<Transform*>(this);
      _listed = true;
    }
  } else {
    _world = local;
    _worldRotation = _localRotation;
  }
  _dirty = false;
  ++_version;
}

uint64_t Transform::Version() const {
  Refresh();
  return _version;
}

const Mat4& Transform::LocalToWorld() const {
  Refresh();
  return _world;
}

const Mat4& Transform::WorldToLocal() const {
  Refresh();
  // `_version` starts at 1 and `_inverseVersion` at 0, so the first read computes the inverse.
  if (_inverseVersion != _version) {
    _inverse = glm::inverse(_world);
    _inverseVersion = _version;
  }
  return _inverse;
}

void Transform::SetLocalPosition(const Vec3& position) {
  if (position == _localPosition) return;  // nothing below moves: their caches stand
  _localPosition = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quat& rotation) {
  Quat normal = glm::normalize(rotation);
  if (normal == _localRotation) return;
  _localRotation = normal;
  MarkDirty();
}

void Transform::SetLocalScale(const Vec3& scale) {
  if (scale == _localScale) return;
  _localScale = scale;
  MarkDirty();
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Transform::Rotation() const {
  Refresh();
  return _worldRotation;
}

Vec3 Transform::LossyScale() const {
  const Mat4& m = LocalToWorld();
  // Column lengths lose the sign: a scale of -2 reads as 2.
  return Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
}

void Transform::SetPosition(const Vec3& position) {
  if (Object* parent = _object.Parent()) {
    SetLocalPosition(parent->transform.InverseTransformPoint(position));
  } else {
    SetLocalPosition(position);
  }
}

void Transform::SetRotation(const Quat& rotation) {
  if (Object* parent = _object.Parent()) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(glm::inverse(parent->transform.Rotation()) * rotation);
  } else {
    SetLocalRotation(rotation);
  }
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
  Vec3 direction = target - Position();
  // A target at almost the same place gives no direction, and the rotation is kept.
  if (glm::length(direction) > 1e-6f) SetRotation(LookRotation(direction, up));
}

}  // namespace tamsel
