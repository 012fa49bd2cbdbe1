#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tamsel {

enum class ShapeKind { Box, Sphere, Cone, Cylinder, Lathe };

/// One solid of a model. Every shape is centred on its position and fills `size` (full widths in x,
/// y and z) before it is turned by `rotation` (Euler degrees); cones point up (+y). A lathe
/// revolves its profile of (radius, height) points, bottom to top, about y and is then scaled by
/// `size`.
struct ModelPart {
  ShapeKind shape = ShapeKind::Box;
  Vec3 size{1, 1, 1};
  Vec3 position{0, 0, 0};  // in the bone's space
  Vec3 rotation{0, 0, 0};
  Vec4 color{1, 1, 1, 1};
  std::string bone;  // empty: the root
  int segments = 0;  // around the axis; 0 takes the shape's default
  std::vector<Vec2> profile;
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
  std::string name;
  std::string parent;
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};
};

/// A whole model as plain data: its bones, parents first, and its parts.
struct ModelDescription {
  std::vector<ModelBone> bones;
  std::vector<ModelPart> parts;
};

}  // namespace tamsel
