#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace tamsel {

/// A glyph of a font's atlas: its place in the atlas and its quad relative to the pen on the
/// baseline, both in atlas pixels (the font's base size).
struct Glyph {
  Vec2 atlasMin{0, 0}, atlasMax{0, 0};
  Vec2 quadMin{0, 0}, quadMax{0, 0};
  float advance = 0;
  bool empty = true;
};

/// A TrueType or OpenType face with a signed-distance atlas of the glyphs used so far, so that text
/// stays sharp at every size from one texture. Glyphs are rasterised on first use.
class Font {
 public:
  static constexpr const char* AssetKindName = "font";
  /// The size glyphs are rasterised at, and how many atlas pixels the distance field reaches out.
  static constexpr float BaseSize = 40;
  static constexpr int Spread = 5;

  /// A font from the bytes of a font file; throws ArgumentError when they are not one.
  static std::shared_ptr<Font> Load(std::vector<uint8_t> bytes, std::string name = "font");
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return _name; }
  /// Above the baseline, below it (negative) and baseline to baseline, for text of `size`.
  float Ascent(float size) const { return _ascent * size; }
  float Descent(float size) const { return _descent * size; }
  float LineHeight(float size) const { return (_ascent - _descent + _lineGap) * size; }
  float Advance(uint32_t codepoint, float size);
  float Kerning(uint32_t left, uint32_t right, float size);

  const Glyph& GetGlyph(uint32_t codepoint);
  /// The atlas; its pixels are sent whenever glyphs were added (see `UploadAll`).
  uint32_t Texture() const { return _texture; }
  Vec2 AtlasSize() const { return Vec2(_atlasWidth, _atlasHeight); }
  /// The face of a text that names none (bold or regular), from whoever holds the fonts: the
  /// pack's assets give Cabin. Null while no source is set or it has no such face.
  static std::shared_ptr<Font> Default(bool bold);
  using DefaultSource = std::function<std::shared_ptr<Font>(bool bold)>;
  static void SetDefaultSource(DefaultSource source);

  /// Grows whenever an atlas of any font is rearranged, so that quads made before are remade.
  static uint64_t AtlasGeneration();
  /// Sends every font's new glyphs to its texture.
  static void UploadAll();
  void Upload();

 private:
  struct Face;
  Font() = default;
  void Grow();

  std::string _name;
  std::vector<uint8_t> _bytes;
  std::unique_ptr<Face> _face;
  float _ascent = 0, _descent = 0, _lineGap = 0;  // per unit of size
  std::unordered_map<uint32_t, Glyph> _glyphs;
  std::unordered_map<uint64_t, float>
      _kerning;                 // by pair, at the base size: the face's lookup is slow
  std::vector<uint8_t> _atlas;  // one distance byte a pixel, rows bottom to top
  int _atlasWidth = 512, _atlasHeight = 512;
  int _penX = 1, _penY = 1, _rowHeight = 0;
  uint32_t _texture = 0;
  bool _dirty = true;
};

}  // namespace tamsel
