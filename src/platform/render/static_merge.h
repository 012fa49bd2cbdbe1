#pragma once

#include <memory>
#include <vector>

#include "platform/render/mesh.h"

namespace tamsel {

class MeshRenderer;

/// Static scenery that draws alike, merged into one mesh in world space.
struct MergedMesh {
  std::shared_ptr<Mesh> mesh;
  int layer = 0;
  bool castShadows = true;
  bool receiveShadows = true;
};

/// Groups renderers by layer and shadow flags, in the order they come, and bakes each group's
/// meshes at their current world placement into one mesh. Bones are dropped: scenery is not
/// animated. A group that would outgrow `maxVertices` is split.
std::vector<MergedMesh> MergeStatic(const std::vector<MeshRenderer*>& renderers,
                                    size_t maxVertices = 1u << 20);

}  // namespace tamsel
