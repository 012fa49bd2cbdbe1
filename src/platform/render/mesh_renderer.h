#pragma once

#include <memory>

#include "platform/data/asset.h"
#include "platform/model/model_builder.h"
#include "platform/model/skeleton.h"
#include "platform/render/bounds.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace tamsel {

template <class T>
class Type;

/// Draws a mesh at its object's placement, on its object's layer. A static renderer is merged
/// with the other static ones that draw alike into one buffer when it is enabled, so it must not
/// move afterwards; a skinned one follows its pose. Data names a model asset, which is built once
/// and shared by every renderer that names it.
class MeshRenderer final : public Component {
 public:
  /// The model to draw, set up when the renderer is created unless a mesh was given in code.
  AssetRef<ModelDescription> model;
  std::shared_ptr<Mesh> mesh;
  bool castShadows = true;
  bool receiveShadows = true;
  /// Radius of the soft dark disc drawn under the object when shadows are off; 0 for none.
  float blobShadowRadius = 0;

  /// Sets mesh, skeleton and a pose at rest.
  void SetModel(const Model& built);
  const std::shared_ptr<const Skeleton>& GetSkeleton() const { return _skeleton; }
  /// What the model was built from, with its clips; none for a mesh made in code.
  const std::shared_ptr<const ModelDescription>& GetDescription() const { return _description; }
  /// The bones' current placement, for animation to set; empty without a skeleton.
  SkeletonPose& Pose() { return _pose; }
  const SkeletonPose& Pose() const { return _pose; }

  bool IsStatic() const { return _static; }
  /// Only while disabled: a static renderer joins its merged buffer when it is enabled.
  void SetStatic(bool isStatic);

  /// The world box around the mesh, a little larger for a skinned mesh whose bones may move.
  Bounds WorldBounds() const;

  void Created() override;
  void Enabled() override;
  void Disabled() override;

  static void Describe(Type<MeshRenderer>& type);

 private:
  std::shared_ptr<const Skeleton> _skeleton;
  std::shared_ptr<const ModelDescription> _description;
  SkeletonPose _pose;
  bool _static = false;
  bool _listed = false;
};

}  // namespace tamsel
