/*
 * Bakes the meshes of many renderers into a few world-space meshes, each holding only renderers
 * with the same layer and shadow flags.
 */
#include "platform/render/static_merge.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace tamsel {

std::vector<MergedMesh> MergeStatic(const std::vector<MeshRenderer*>& renderers,
                                    size_t maxVertices) {
  std::vector<MergedMesh> merged;
  // Searches all groups, so a small mesh can still fill an earlier group after a later one was
  // opened. A mesh larger than the limit gets a group of its own rather than being cut.
  auto groupFor = [&](const MeshRenderer& renderer, size_t adding) -> MergedMesh& {
    int layer = renderer.GetObject().Layer();
    for (MergedMesh& group : merged) {
      if (group.layer == layer && group.castShadows == renderer.castShadows &&
          group.receiveShadows == renderer.receiveShadows &&
          group.mesh->vertices.size() + adding <= maxVertices) {
        return group;
      }
    }
    merged.push_back(
        MergedMesh{std::make_shared<Mesh>(), layer, renderer.castShadows, renderer.receiveShadows});
    return merged.back();
  };
  for (const MeshRenderer* renderer : renderers) {
    if (!renderer->mesh || renderer->mesh->vertices.empty()) continue;
    const Mesh& source = *renderer->mesh;
    Mesh& target = *groupFor(*renderer, source.vertices.size()).mesh;
    const Mat4& toWorld = renderer->GetTransform().LocalToWorld();
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    auto first = static_cast<uint32_t>(target.vertices.size());
    for (MeshVertex vertex : source.vertices) {
      vertex.position = Vec3(toWorld * Vec4(vertex.position, 1));
      vertex.normal = glm::normalize(normalMatrix * vertex.normal);
      vertex.bone = 0;
      target.vertices.push_back(vertex);
    }
    // Indices are relative to their source mesh: when 100 vertices came before, index 2 becomes
    // 102.
    for (uint32_t index : source.indices) target.indices.push_back(first + index);
  }
  for (MergedMesh& group : merged) group.mesh->MarkChanged();
  return merged;
}

}  // namespace tamsel
