/*
 * Turns bones and parts into one triangle mesh in model space at rest. Bones must be added before
 * the parts that name them. Each part sets the current matrix, colour and bone, then its shape
 * emits corners of a unit-sized solid through `Quad` and `Triangle`, which apply that state.
 * Finishing hands over the mesh and skeleton and leaves the builder empty for another model.
 */
#include "platform/model/model_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/error.h"
#include "platform/core/math.h"

namespace tamsel {
namespace {

// Half a circle of radius 0.5 from the bottom pole to the top, as rings + 1 points. Two rings give
// (0, -0.5), (0.5, 0) and (0, 0.5).
std::vector<Vec2> SphereProfile(int rings) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    float angle = Pi * static_cast<float>(i) / static_cast<float>(rings);
    // The sine of a rounded Pi can fall just below zero; the clamp keeps the pole on the axis.
    profile.push_back(Vec2(std::max(0.0f, 0.5f * std::sin(angle)), -0.5f * std::cos(angle)));
  }
  return profile;
}

}  // namespace

ModelBuilder::ModelBuilder()
    : _skeleton(std::make_shared<Skeleton>()), _mesh(std::make_shared<Mesh>()) {}

Model ModelBuilder::Build(const ModelDescription& description) {
  ModelBuilder builder;
  for (const ModelBone& bone : description.bones) builder.AddBone(bone);
  for (const ModelPart& part : description.parts) builder.AddPart(part);
  Model model = builder.Finish();
  // A copy, so the caller's description need not outlive the model.
  model.description = std::make_shared<const ModelDescription>(description);
  return model;
}

void ModelBuilder::AddBone(const ModelBone& bone) {
  // Only bones already added are found, so a parent must come before its children; an empty parent
  // means the root, index 0.
  int parent = bone.parent.empty() ? 0 : _skeleton->Find(Name(bone.parent));
  if (parent < 0) {
    throw ArgumentError("model bone \"" + bone.name + "\": no bone named \"" + bone.parent +
                        "\" before it");
  }
  _skeleton->Add(Name(bone.name), parent, bone.position, EulerDegrees(bone.rotation));
}

void ModelBuilder::AddPart(const ModelPart& part) {
  // Counts from zero in the order parts are added, for the error messages.
  int index = _partIndex++;
  int bone = part.bone.empty() ? 0 : _skeleton->Find(Name(part.bone));
  if (bone < 0) {
    throw ArgumentError("model part " + std::to_string(index) + ": no bone named \"" + part.bone +
                        "\"");
  }
  // A zero size would flatten the solid, and a negative one would mirror it and turn its faces
  // inwards.
  if (part.size.x <= 0 || part.size.y <= 0 || part.size.z <= 0) {
    throw ArgumentError("model part " + std::to_string(index) + ": its size must be positive");
  }
  // The index fits a byte because a skeleton holds at most `MaxBones`, 32.
  _bone = static_cast<uint8_t>(bone);
  PackColor(part.color, _color);
  // Applied right to left: scale, turn, move, then the bone's rest placement. With size (2, 1, 1),
  // position (0, 3, 0), no turn and the root bone, corner (0.5, 0.5, 0.5) lands at (1, 3.5, 0.5).
  _toModel = _skeleton->RestToModel(bone) * glm::translate(Mat4(1.0f), part.position) *
             glm::mat4_cast(EulerDegrees(part.rotation)) * glm::scale(Mat4(1.0f), part.size);
  int segments = part.segments;
  switch (part.shape) {
    case ShapeKind::Box:
      AddBox();
      break;
    case ShapeKind::Sphere:
      AddSphere(segments > 0 ? segments : 8);
      break;
    case ShapeKind::Cone:
      AddLathe({Vec2(0.5f, -0.5f), Vec2(0, 0.5f)}, segments > 0 ? segments : 8);
      break;
    case ShapeKind::Cylinder:
      AddLathe({Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f)}, segments > 0 ? segments : 8);
      break;
    case ShapeKind::Lathe:
      if (part.profile.size() < 2) {
        throw ArgumentError("model part " + std::to_string(index) +
                            ": a lathe needs two profile points or more");
      }
      AddLathe(part.profile, segments > 0 ? segments : 8);
      break;
  }
}

Model ModelBuilder::Finish() {
  _mesh->MarkChanged();
  Model model{_mesh, _skeleton, nullptr, false};
  // The returned model shares the old mesh and skeleton, so new ones keep later parts out of it.
  _mesh = std::make_shared<Mesh>();
  _skeleton = std::make_shared<Skeleton>();
  _partIndex = 0;
  return model;
}

ModelBuilder& ModelBuilder::Box(const Vec3& size, const Vec3& position, const Vec4& color,
                                const std::string& bone, const Vec3& rotation) {
  AddPart(MakePart(ShapeKind::Box, size, position, color, bone, rotation));
  return *this;
}

ModelBuilder& ModelBuilder::Sphere(const Vec3& size, const Vec3& position, const Vec4& color,
                                   const std::string& bone) {
  AddPart(MakePart(ShapeKind::Sphere, size, position, color, bone));
  return *this;
}

ModelBuilder& ModelBuilder::Cone(const Vec3& size, const Vec3& position, const Vec4& color,
                                 const std::string& bone, const Vec3& rotation) {
  AddPart(MakePart(ShapeKind::Cone, size, position, color, bone, rotation));
  return *this;
}

ModelBuilder& ModelBuilder::Cylinder(const Vec3& size, const Vec3& position, const Vec4& color,
                                     const std::string& bone, const Vec3& rotation) {
  AddPart(MakePart(ShapeKind::Cylinder, size, position, color, bone, rotation));
  return *this;
}

// Corners go so that (b - a) x (c - a) points out of the solid: front faces wind clockwise on a
// screen whose y grows upwards, in this left-handed world.
void ModelBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
  // The normal is taken from the placed corners, so uneven scaling needs no separate normal
  // matrix.
  Vec3 pa(_toModel * Vec4(a, 1)), pb(_toModel * Vec4(b, 1)), pc(_toModel * Vec4(c, 1));
  Vec3 normal = glm::cross(pb - pa, pc - pa);
  float length = glm::length(normal);
  // A cone's tip or a lathe's point on the axis leaves a sliver with no direction of its own.
  if (length <= 1e-5f * glm::length(pb - pa) * glm::length(pc - pa)) return;
  normal /= length;
  // Triangles share no vertices, since each needs its own normal for flat shading.
  auto first = static_cast<uint32_t>(_mesh->vertices.size());
  for (const Vec3& corner : {pa, pb, pc}) {
    MeshVertex vertex;
    vertex.position = corner;
    vertex.normal = normal;
    for (int i = 0; i < 4; ++i) vertex.color[i] = _color[i];
    vertex.bone = _bone;
    _mesh->vertices.push_back(vertex);
  }
  for (uint32_t i = 0; i < 3; ++i) _mesh->indices.push_back(first + i);
}

// Split along a-c. Where a and d meet, as at a sphere's bottom pole, the second triangle is
// dropped and the first still covers the face.
void ModelBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void ModelBuilder::AddBox() {
  // Each face from its outward axis n and two axes u, v with u x v = n.
  const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const Vec3 faces[6][3] = {{x, y, z}, {-x, z, y}, {y, z, x}, {-y, x, z}, {z, x, y}, {-z, y, x}};
  for (const auto& face : faces) {
    Vec3 n = face[0] * 0.5f, u = face[1] * 0.5f, v = face[2] * 0.5f;
    Quad(n - u - v, n + u - v, n + u + v, n - u + v);
  }
}

void ModelBuilder::AddSphere(int segments) {
  // Eight segments give five rings; the minimum of two keeps a point off the axis, without which
  // there would be no volume.
  AddLathe(SphereProfile(std::max(2, segments / 2 + 1)), segments);
}

// Expects the profile bottom to top; the reverse order would turn the side faces inwards.
void ModelBuilder::AddLathe(const std::vector<Vec2>& profile, int segments) {
  segments = std::max(3, segments);
  auto at = [&](size_t ring, int step) {
    // The modulo makes the last step reuse the exact corners of step 0, so the seam closes without
    // a gap.
    float angle = 2 * Pi * static_cast<float>(step % segments) / static_cast<float>(segments);
    const Vec2& point = profile[ring];
    return Vec3(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
  };
  for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
    for (int step = 0; step < segments; ++step) {
      Quad(at(ring, step), at(ring + 1, step), at(ring + 1, step + 1), at(ring, step + 1));
    }
  }
  const Vec2& bottom = profile.front();
  const Vec2& top = profile.back();
  for (int step = 0; step < segments; ++step) {
    // An end with a radius is closed by a fan from the axis; an end on the axis needs none. The
    // top fan takes its steps in reverse so that it faces up while the bottom one faces down.
    if (bottom.x > 0) Triangle(Vec3(0, bottom.y, 0), at(0, step), at(0, step + 1));
    if (top.x > 0) {
      size_t last = profile.size() - 1;
      Triangle(Vec3(0, top.y, 0), at(last, step + 1), at(last, step));
    }
  }
}

}  // namespace tamsel
