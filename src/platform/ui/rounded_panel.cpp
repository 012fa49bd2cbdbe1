/*
 * Draws rounded rectangles into RGBA pixels and wraps them as sliced sprites found by name. Each
 * sprite is a function-local static, built on first request and kept until the program exits, so
 * callers may hold on to the returned reference or pointer.
 */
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
      // Measured from the box of corner centres. At size 64 and radius 14 that box reaches 18, so
      // a pixel centre at (31.5, 0.5) gives q.x = 13.5 and d = -0.5, which is full coverage.
      Vec2 q = glm::abs(p) - Vec2(half - radius);
      float d = glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
      float coverage = Clamp01(0.5f - d);
      // A line of 2 is solid from d = -1.5 outwards and fades to the fill at -2.5.
      float lineness = Clamp01(d + line + 0.5f);
      Vec4 c = fill + (lineColor - fill) * lineness;
      // Only alpha is scaled, so the colour is not premultiplied.
      c.w *= coverage;
      uint8_t* px = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      for (int i = 0; i < 4; ++i) px[i] = static_cast<uint8_t>(std::lround(Clamp01(c[i]) * 255));
    }
  }
  return rgba;
}

namespace {

// Sliced with `border` pixels kept at each edge: a little more than the corner, so that the
// stretched middle is flat.
Sprite RoundedSprite(float radius, float line, float border, const Vec4& fill,
                     const Vec4& lineColor) {
  constexpr int Size = 64;
  Sprite s;
  s.texture = Textures::Create(Size, Size, RoundedRectPixels(Size, radius, line, fill, lineColor));
  s.size = Vec2(Size);
  s.border = Vec4(border);
  return s;
}

const Vec4 Slate(0.16f, 0.19f, 0.23f, 0.94f), Gold(0.85f, 0.68f, 0.32f, 1);

}  // namespace

const Sprite& RoundedPanelSprite() {
  static const Sprite sprite = RoundedSprite(14, 2, 20, Slate, Gold);
  return sprite;
}

const Sprite* BuiltInSprite(std::string_view name) {
  if (name == "ui/panel") return &RoundedPanelSprite();
  if (name == "ui/tile") {
    static const Sprite tile = RoundedSprite(9, 1.5f, 12, Vec4(0.23f, 0.27f, 0.32f, 1), Gold);
    return &tile;
  }
  if (name == "ui/rounded") {
    static const Sprite rounded = RoundedSprite(9, 0, 12, Vec4(1), Vec4(1));
    return &rounded;
  }
  if (name == "ui/frame") {
    // The transparent fill is white too, so the line's inner fade changes alpha alone and no dark
    // fringe appears.
    static const Sprite frame = RoundedSprite(9, 2, 12, Vec4(1, 1, 1, 0), Vec4(1));
    return &frame;
  }
  // An unknown name gives null, which the caller has to check.
  return nullptr;
}

}  // namespace tamsel
