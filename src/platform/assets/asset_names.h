#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/ui/font.h"
#include "platform/ui/sprite.h"

namespace tamsel {

/// How the cook stores the assets it makes, and how the game finds them in the pack. Each asset
/// is the bytes under its own name ("fonts/cabin", "sounds/hit", "music/title"), except the
/// sprites, which share one atlas.
struct AssetNames {
  static constexpr const char* SpriteKind = Sprite::AssetKindName;
  static constexpr const char* FontKind = Font::AssetKindName;
  static constexpr const char* AudioKind = AudioClip::AssetKindName;

  /// A PNG, white with each sprite's shape in its alpha.
  static constexpr const char* SpriteAtlas = "sprites/atlas.png";
  /// JSON: each sprite's name to its [x, y, width, height] in the atlas, in pixels from the top
  /// left.
  static constexpr const char* SpriteRects = "sprites/rects.json";
  /// The faces of text that names none.
  static constexpr const char* DefaultFont = "fonts/cabin";
  static constexpr const char* DefaultBoldFont = "fonts/cabin-bold";
  /// The pack's note of whose art and sound it holds.
  static constexpr const char* CreditsMeta = "credits";
};

}  // namespace tamsel
