#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/bounds.h"

namespace tamsel {

/// One corner of a triangle as the graphics card reads it: flat-shaded meshes give every face its
/// own corners, so the normal is the face's. Colours are bytes in display (gamma) space.
struct MeshVertex {
  Vec3 position{0, 0, 0};
  Vec3 normal{0, 1, 0};
  uint8_t color[4] = {255, 255, 255, 255};
  uint8_t bone = 0;  // index into the skeleton; 0 when there is none
  uint8_t padding[3] = {0, 0, 0};
};
static_assert(sizeof(MeshVertex) == 32, "the vertex layout is shared with the shaders");

struct MeshGpu;
struct MeshGpuDeleter {
  void operator()(MeshGpu* gpu) const;
};

/// Triangles with vertex colours and bone indices. The renderer uploads a mesh when it first draws
/// it and again after `MarkChanged`; without a renderer a mesh is plain data.
class Mesh {
 public:
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  const Bounds& GetBounds() const { return _bounds; }
  /// Recomputes the bounds and has the renderer upload the mesh again.
  void MarkChanged();
  uint64_t Version() const { return _version; }
  size_t TriangleCount() const { return indices.size() / 3; }

  /// The renderer's copy on the graphics card.
  std::unique_ptr<MeshGpu, MeshGpuDeleter> gpu;

 private:
  Bounds _bounds;
  uint64_t _version = 1;
};

/// A colour given as 0..1 floats, in bytes.
inline void PackColor(const Vec4& color, uint8_t out[4]) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(Clamp01(color[i]) * 255.0f + 0.5f);
}

}  // namespace tamsel
