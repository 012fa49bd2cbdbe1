#pragma once

#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/core/ordered_map.h"
#include "platform/core/shared.h"

namespace tamsel {

template <class T>
class RecordFields;
template <class T>
class Type;

enum class ShapeKind { Box, Sphere, Cone, Cylinder, Lathe };

/// One solid of a model. Every shape is centred on its position and fills `size` (full widths in x,
/// y and z) before it is turned by `rotation` (Euler degrees); cones point up (+y). A lathe
/// revolves its profile of (radius, height) points, bottom to top, about y and is then scaled by
/// `size`.
struct ModelPart {
  static constexpr const char* RecordName = "a model part";
  ShapeKind shape = ShapeKind::Box;
  Vec3 size{1, 1, 1};
  Vec3 position{0, 0, 0};  // in the bone's space
  Vec3 rotation{0, 0, 0};
  Vec4 color{1, 1, 1, 1};
  std::string bone;  // empty: the root
  int segments = 0;  // around the axis; 0 takes the shape's default
  std::vector<Vec2> profile;

  static void DescribeRecord(RecordFields<ModelPart>& fields);
};

/// A part in one line, for models written in code.
inline ModelPart MakePart(ShapeKind shape, const Vec3& size, const Vec3& position,
                          const Vec4& color, const std::string& bone = {},
                          const Vec3& rotation = Vec3(0)) {
  ModelPart part;
  part.shape = shape;
  part.size = size;
  part.position = position;
  part.rotation = rotation;
  part.color = color;
  part.bone = bone;
  return part;
}

/// A bone of a model: where it sits at rest relative to its parent (empty: the root).
struct ModelBone {
  static constexpr const char* RecordName = "a model bone";
  std::string name;
  std::string parent;
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};

  static void DescribeRecord(RecordFields<ModelBone>& fields);
};

/// A whole model as plain data: its bones, parents first, its parts and its clips by name. It is
/// also an asset, a YAML file under data/models/ that a `MeshRenderer` names.
struct ModelDescription : Shared {
  static constexpr const char* AssetKindName = "model";
  std::vector<ModelBone> bones;
  std::vector<ModelPart> parts;
  OrderedMap<Name, AnimationClip> clips;

  static void Describe(Type<ModelDescription>& type);
};

}  // namespace tamsel
