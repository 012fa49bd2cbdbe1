#include <algorithm>
#include <cmath>

#include "platform/render/textures.h"
#include "platform/ui/sprite.h"

namespace tamsel {

std::vector<uint8_t> RoundedRectPixels(int size, float radius, float line, const Vec4& fill,
                                       const Vec4& lineColor) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  float half = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Signed distance to the rounded rectangle's edge, negative inside; one pixel of smoothing.
      Vec2 p(x + 0.5f - half, y + 0.5f - half);
      Vec2 q = glm::abs(p) - Vec2(half - radius);
      float d = glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
      float coverage = Clamp01(0.5f - d);
      float lineness = Clamp01(d + line + 0.5f);
      Vec4 c = fill + (lineColor - fill) * lineness;
      c.w *= coverage;
      uint8_t* px = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      for (int i = 0; i < 4; ++i) px[i] = static_cast<uint8_t>(std::lround(Clamp01(c[i]) * 255));
    }
  }
  return rgba;
}

const Sprite& RoundedPanelSprite() {
  static const Sprite sprite = [] {
    constexpr int Size = 64;
    constexpr float Radius = 14, Line = 2, Border = 20;
    Vec4 slate(0.16f, 0.19f, 0.23f, 0.94f), gold(0.85f, 0.68f, 0.32f, 1);
    Sprite s;
    s.texture = Textures::Create(Size, Size, RoundedRectPixels(Size, Radius, Line, slate, gold));
    s.size = Vec2(Size);
    s.border = Vec4(Border);
    return s;
  }();
  return sprite;
}

}  // namespace tamsel
