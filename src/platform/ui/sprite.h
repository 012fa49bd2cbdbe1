#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace tamsel {

/// A picture in a texture: which texture, where in it, its size in pixels and, for a sliced frame,
/// how many pixels of each edge stay unstretched (left, bottom, right, top).
struct Sprite {
  /// Data names sprites as assets of this kind: `icon: icons/crossed-swords`.
  static constexpr const char* AssetKindName = "sprite";

  uint32_t texture = 0;     // 0 is plain white
  Vec4 uv{0, 0, 1, 1};      // u0, v0, u1, v1
  Vec2 size{0, 0};          // pixels
  Vec4 border{0, 0, 0, 0};  // left, bottom, right, top, in pixels

  bool operator==(const Sprite& other) const {
    return texture == other.texture && uv == other.uv && size == other.size &&
           border == other.border;
  }
};

/// The interface's default panel, drawn in code so that it looks right before art exists: a dark
/// slate rounded rectangle with a thin gold line, sliced so that it stretches to any size. Made
/// once per process.
const Sprite& RoundedPanelSprite();

/// The sprites drawn in code that data may name beside the pack's, all sliced so that they stretch
/// to any size: `ui/panel` (the default panel above), `ui/tile` (a lighter slate, smaller corners,
/// for the cells of a list), `ui/rounded` (plain white, to tint) and `ui/frame` (a white line
/// only, to tint by rarity). Null for any other name.
const Sprite* BuiltInSprite(std::string_view name);

/// Pixels of a rounded rectangle of `size` with corner `radius`, filled with `fill` and edged with
/// `line` pixels of `lineColor` (RGBA rows bottom to top, straight alpha).
std::vector<uint8_t> RoundedRectPixels(int size, float radius, float line, const Vec4& fill,
                                       const Vec4& lineColor);

}  // namespace tamsel
