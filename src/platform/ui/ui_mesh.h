#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/ui_draw.h"

namespace tamsel {

/// Collects the quads of a canvas in draw order and turns them into as few batches as textures and
/// clip rectangles allow. Quads that do not overlap anything drawn between them may be drawn out of
/// order, so that, say, every icon of a grid goes in one batch.
class UiMesh {
 public:
  /// Starts a run of quads on one texture (0 plain white), clipped to `clip` (width 0: none).
  void Begin(uint32_t texture, const Vec4& clip, bool distanceField = false, float softness = 0);
  /// A quad from four local corners (lower-left, upper-left, upper-right, lower-right).
  void Quad(const Mat4& toWorld, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Vec4& color);
  /// An axis-aligned quad in local space.
  void Quad(const Mat4& toWorld, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Vec4& color);

  /// Appends everything to `out` in batches, and forgets it.
  void Build(UiDrawData& out);
  void Clear();
  size_t QuadCount() const { return _vertices.size() / 4; }

 private:
  struct Run {
    uint32_t texture;
    Vec4 clip;
    bool distanceField;
    float softness;
    size_t firstVertex, vertexCount;
    Vec4 bounds;  // min x, min y, max x, max y
    int key = 0, depth = 0;
  };
  void AssignDepths(std::vector<Run>& runs);

  std::vector<UiVertex> _vertices;
  std::vector<Run> _runs;
  std::vector<std::vector<uint32_t>> _cells;  // runs touching each cell, reused
};

}  // namespace tamsel
