#pragma once

#include <memory>
#include <string>

#include "platform/model/model_description.h"
#include "platform/model/skeleton.h"
#include "platform/render/mesh.h"

namespace tamsel {

/// A built model: one mesh for one draw, the skeleton its vertices are bound to, and the
/// description it was built from (its clips among it), when it came from one.
struct Model {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<const Skeleton> skeleton;
  std::shared_ptr<const ModelDescription> description = nullptr;
  bool fromPack = false;  // read from the data pack, rather than made in code
};

/// Merges the parts of a model into one flat-shaded mesh, each vertex carrying its part's colour
/// and bone. Part placements are in their bone's space; the mesh is in model space at rest.
class ModelBuilder {
 public:
  ModelBuilder();
  /// The bones of `description` and then its parts; errors name the part or bone at fault.
  static Model Build(const ModelDescription& description);

  void AddBone(const ModelBone& bone);
  void AddPart(const ModelPart& part);
  Model Finish();

  // Shorthands for models written in code.
  ModelBuilder& Box(const Vec3& size, const Vec3& position, const Vec4& color,
                    const std::string& bone = {}, const Vec3& rotation = Vec3(0));
  ModelBuilder& Sphere(const Vec3& size, const Vec3& position, const Vec4& color,
                       const std::string& bone = {});
  ModelBuilder& Cone(const Vec3& size, const Vec3& position, const Vec4& color,
                     const std::string& bone = {}, const Vec3& rotation = Vec3(0));
  ModelBuilder& Cylinder(const Vec3& size, const Vec3& position, const Vec4& color,
                         const std::string& bone = {}, const Vec3& rotation = Vec3(0));

 private:
  void Triangle(const Vec3& a, const Vec3& b, const Vec3& c);
  void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
  void AddBox();
  void AddSphere(int segments);
  void AddLathe(const std::vector<Vec2>& profile, int segments);

  std::shared_ptr<Skeleton> _skeleton;
  std::shared_ptr<Mesh> _mesh;
  // The part being added: its placement into model space, colour and bone.
  Mat4 _toModel{1.0f};
  uint8_t _color[4] = {255, 255, 255, 255};
  uint8_t _bone = 0;
  int _partIndex = 0;
};

}  // namespace tamsel
