#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/name.h"

namespace tamsel {

/// The named bones of a model, each listed after its parent, with their rest placement relative to
/// the parent. Bone 0 is the root, which every model has.
class Skeleton {
 public:
  static constexpr int MaxBones =
      32;  // every copy on screen sends its bones to the card each frame

  struct Bone {
    Name name;
    int parent = -1;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
  };

  Skeleton();
  Skeleton(const Skeleton& other);
  Skeleton& operator=(const Skeleton& other);
  /// Adds a bone under `parent` (an index already added); returns its index.
  int Add(Name name, int parent, const Vec3& position, const Quat& rotation);
  /// The bone's index, or -1.
  int Find(Name name) const;
  int Count() const { return static_cast<int>(_bones.size()); }
  const Bone& GetBone(int index) const { return _bones[index]; }
  /// Where the bone sits in model space at rest.
  const Mat4& RestToModel(int index) const { return _restToModel[index]; }
  /// Different for every skeleton and for every change of one, so that what was looked up in it
  /// by name can be kept until it changes.
  uint64_t Serial() const { return _serial; }

 private:
  static uint64_t NextSerial();

  std::vector<Bone> _bones;
  std::vector<Mat4> _restToModel;
  uint64_t _serial = NextSerial();
};

/// The current placement of each bone of a skeleton, relative to its parent, as an animation sets
/// it. It starts at rest; `SkinMatrices` carries rest-pose vertices to where the bones are now.
class SkeletonPose {
 public:
  SkeletonPose() = default;
  explicit SkeletonPose(const Skeleton& skeleton);

  int Count() const { return static_cast<int>(_local.size()); }
  const Vec3& LocalPosition(int bone) const { return _local[bone].position; }
  const Quat& LocalRotation(int bone) const { return _local[bone].rotation; }
  const Vec3& LocalScale(int bone) const { return _local[bone].scale; }
  void SetLocal(int bone, const Vec3& position, const Quat& rotation, const Vec3& scale = Vec3(1));
  void SetLocalRotation(int bone, const Quat& rotation);
  void SetLocalPosition(int bone, const Vec3& position);
  /// Every bone back at rest.
  void Reset();

  /// The bone's placement in model space now.
  Mat4 BoneToModel(int bone) const;
  /// One matrix a bone, for the vertex shader; recomputed only after a change.
  const std::vector<Mat4>& SkinMatrices() const;

 private:
  struct Local {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
  };
  const Skeleton* _skeleton = nullptr;
  std::vector<Local> _local;
  mutable std::vector<Mat4> _toModel, _skin;
  mutable bool _dirty = true;
};

}  // namespace tamsel
