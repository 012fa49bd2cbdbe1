#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace tamsel {

/// One corner of a widget quad. Positions are screen pixels with y growing upwards.
struct UiVertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Vec4 color{1, 1, 1, 1};
};

/// A run of triangles that share a texture and a clip rectangle.
struct UiBatch {
  uint32_t texture = 0;   // a `Textures` id; 0 is plain white
  Vec4 clip{0, 0, 0, 0};  // x, y, width, height in pixels; width 0 means no clipping
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool distanceField = false;  // the texture holds signed distances (text), not colours
  float distanceSoftness = 0;  // edge width in distance units, from the text's scale
};

/// What the interface draws this frame, back to front. Widgets fill it; the renderer draws it over
/// the 3D scene in one pass.
struct UiDrawData {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiBatch> batches;
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

}  // namespace tamsel
