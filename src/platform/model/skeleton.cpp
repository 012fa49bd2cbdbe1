/*
 * Stores bones parent first with their rest matrices, and poses that move them. Adding a bone
 * composes its rest matrix at once, while a pose only marks itself changed and computes its
 * matrices when asked. A pose points to its skeleton without owning it and takes its bone count at
 * construction, so the skeleton must outlive it.
 */
#include "platform/model/skeleton.h"

#include <string>

#include "platform/core/error.h"

namespace tamsel {
namespace {
Mat4 Placement(const Vec3& position, const Quat& rotation, const Vec3& scale = Vec3(1)) {
  return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation) *
         glm::scale(Mat4(1.0f), scale);
}
}  // namespace

Skeleton::Skeleton() {
  _bones.push_back(Bone{Name("Root")});
  _restToModel.push_back(Mat4(1.0f));
}

// Leaves out `_serial`, whose initialiser then draws a new one; copying it would give two
// skeletons the same serial.
Skeleton::Skeleton(const Skeleton& other)
    : _bones(other._bones), _restToModel(other._restToModel) {}

Skeleton& Skeleton::operator=(const Skeleton& other) {
  _bones = other._bones;
  _restToModel = other._restToModel;
  _serial = NextSerial();
  return *this;
}

uint64_t Skeleton::NextSerial() {
  // The first serial is 1, so zero is never handed out.
  static uint64_t last = 0;
  return ++last;
}

int Skeleton::Add(Name name, int parent, const Vec3& position, const Quat& rotation) {
  // The root counts too, which leaves room for 31 more bones.
  if (Count() >= MaxBones) {
    throw ArgumentError("Skeleton: more than " + std::to_string(MaxBones) + " bones at \"" +
                        name.Str() + "\"");
  }
  // This keeps every parent at a lower index than its child, which `SkinMatrices` relies on.
  if (parent < 0 || parent >= Count()) {
    throw ArgumentError("Skeleton: bone \"" + name.Str() + "\" has no parent bone " +
                        std::to_string(parent));
  }
  if (Find(name) >= 0) throw ArgumentError("Skeleton: two bones named \"" + name.Str() + "\"");
  _bones.push_back(Bone{name, parent, position, rotation});
  _restToModel.push_back(_restToModel[parent] * Placement(position, rotation));
  _serial = NextSerial();
  return Count() - 1;
}

int Skeleton::Find(Name name) const {
  for (int i = 0; i < Count(); ++i) {
    if (_bones[i].name == name) return i;
  }
  return -1;
}

SkeletonPose::SkeletonPose(const Skeleton& skeleton) : _skeleton(&skeleton) {
  _local.resize(skeleton.Count());
  Reset();
}

void SkeletonPose::SetLocal(int bone, const Vec3& position, const Quat& rotation,
                            const Vec3& scale) {
  _local[bone] = Local{position, rotation, scale};
  _dirty = true;
}

void SkeletonPose::SetLocalRotation(int bone, const Quat& rotation) {
  _local[bone].rotation = rotation;
  _dirty = true;
}

void SkeletonPose::SetLocalPosition(int bone, const Vec3& position) {
  _local[bone].position = position;
  _dirty = true;
}

void SkeletonPose::Reset() {
  for (int i = 0; i < Count(); ++i) {
    const Skeleton::Bone& rest = _skeleton->GetBone(i);
    _local[i] = Local{rest.position, rest.rotation, Vec3(1)};
  }
  _dirty = true;
}

Mat4 SkeletonPose::BoneToModel(int bone) const {
  // Called to bring `_toModel` up to date; its result is not needed.
  SkinMatrices();
  return _toModel[bone];
}

const std::vector<Mat4>& SkeletonPose::SkinMatrices() const {
  if (!_dirty) return _skin;
  _toModel.resize(_local.size());
  _skin.resize(_local.size());
  for (int i = 0; i < Count(); ++i) {
    const Local& local = _local[i];
    Mat4 placement = Placement(local.position, local.rotation, local.scale);
    int parent = _skeleton->GetBone(i).parent;
    // The parent's matrix was already computed in this pass.
    _toModel[i] = parent < 0 ? placement : _toModel[parent] * placement;
    // The inverse takes a rest vertex into the bone's space, and the current placement takes it
    // out again. For an unturned bone moved from (0, 2, 0) to (0, 3, 0), a vertex at (0, 2.5, 0)
    // goes to (0, 3.5, 0).
    _skin[i] = _toModel[i] * glm::inverse(_skeleton->RestToModel(i));
  }
  _dirty = false;
  return _skin;
}

}  // namespace tamsel
