/*
 * Fills a renderer from a built model, computes its world box for culling, and puts it in one of
 * the registry's two lists while it is enabled. The flag set by Enabled locks SetStatic until
 * Disabled clears it, so a renderer is taken out of the list it was added to.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/error.h"
#include "platform/data/type.h"
#include "platform/model/model_asset.h"
#include "platform/render/registry.h"
#include "platform/scene/object.h"

namespace tamsel {

void MeshRenderer::SetModel(const Model& built) {
  mesh = built.mesh;
  _skeleton = built.skeleton;
  _description = built.description;
  _pose = _skeleton ? SkeletonPose(*_skeleton) : SkeletonPose();
}

void MeshRenderer::SetStatic(bool isStatic) {
  if (_listed)
    throw InvalidOperationError(Path() + ": a renderer changes static only while disabled");
  _static = isStatic;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh) return Bounds{};
  Bounds local = mesh->GetBounds();
  // A quarter of the size goes on each side, so a box 2 units wide becomes 3. One bone or none
  // counts as rigid and keeps the exact box.
  if (_skeleton && _skeleton->Count() > 1 && !local.Empty()) {
    Vec3 margin = local.Size() * 0.25f;
    local.min -= margin;
    local.max += margin;
  }
  return local.Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Created() {
  // A mesh already set in code wins over the named model.
  if (!mesh && !model.Empty()) SetModel(ModelAssets::Get(model.name));
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Field("model", &MeshRenderer::model)
      .Field("castShadows", &MeshRenderer::castShadows)
      .Field("receiveShadows", &MeshRenderer::receiveShadows)
      .Field("blobShadowRadius", &MeshRenderer::blobShadowRadius)
      .Field("static", &MeshRenderer::_static);
}

void MeshRenderer::Enabled() {
  RenderRegistry& registry = RenderRegistry::Get();
  (_static ? registry.staticRenderers : registry.renderers).Add(this);
  _listed = true;
}

void MeshRenderer::Disabled() {
  RenderRegistry& registry = RenderRegistry::Get();
  (_static ? registry.staticRenderers : registry.renderers).Remove(this);
  _listed = false;
}

}  // namespace tamsel
