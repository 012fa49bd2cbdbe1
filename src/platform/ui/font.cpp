#include "platform/ui/font.h"

#include <algorithm>
#include <cstring>

#include "platform/core/error.h"
#include "platform/render/textures.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace tamsel {
namespace {

uint64_t g_generation = 1;

std::vector<std::weak_ptr<Font>>& Registry() {
  static std::vector<std::weak_ptr<Font>> fonts;
  return fonts;
}

}  // namespace

struct Font::Face {
  stbtt_fontinfo info;
  float baseScale = 1;  // font units to atlas pixels
};

std::shared_ptr<Font> Font::Load(std::vector<uint8_t> bytes, std::string name) {
  std::shared_ptr<Font> font(new Font());  // the constructor is private to keep fonts shared
  font->_name = std::move(name);
  font->_bytes = std::move(bytes);
  font->_face = std::make_unique<Face>();
  const unsigned char* data = font->_bytes.data();
  int offset = font->_bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&font->_face->info, data, offset)) {
    throw ArgumentError("Font::Load(" + font->_name + "): not a TrueType or OpenType font");
  }
  stbtt_fontinfo& info = font->_face->info;
  int ascent, descent, gap;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  float perUnit = 1.0f / static_cast<float>(ascent - descent);  // size is ascent to descent
  font->_ascent = ascent * perUnit;
  font->_descent = descent * perUnit;
  font->_lineGap = gap * perUnit;
  font->_face->baseScale = perUnit * BaseSize;
  font->_atlas.assign(static_cast<size_t>(font->_atlasWidth) * font->_atlasHeight, 0);
  font->_texture = Textures::Create(font->_atlasWidth, font->_atlasHeight,
                                    std::vector<uint8_t>(font->_atlas.size() * 4, 0));
  Registry().push_back(font);
  return font;
}

Font::~Font() {
  if (_texture) Textures::Release(_texture);
}

float Font::Advance(uint32_t codepoint, float size) {
  return GetGlyph(codepoint).advance * size / BaseSize;
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const {
  int kern =
      stbtt_GetCodepointKernAdvance(&_face->info, static_cast<int>(left), static_cast<int>(right));
  return kern * _face->baseScale * size / BaseSize;
}

const Glyph& Font::GetGlyph(uint32_t codepoint) {
  auto found = _glyphs.find(codepoint);
  if (found != _glyphs.end()) return found->second;
  stbtt_fontinfo& info = _face->info;
  Glyph glyph;
  int advance, bearing;
  stbtt_GetCodepointHMetrics(&info, static_cast<int>(codepoint), &advance, &bearing);
  glyph.advance = advance * _face->baseScale;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* sdf = stbtt_GetCodepointSDF(&info, _face->baseScale, static_cast<int>(codepoint),
                                             Spread, 128, 128.0f / Spread, &w, &h, &xoff, &yoff);
  if (sdf && w > 0 && h > 0) {
    if (_penX + w + 1 > _atlasWidth) {
      _penX = 1;
      _penY += _rowHeight + 1;
      _rowHeight = 0;
    }
    while (_penY + h + 1 > _atlasHeight) Grow();
    for (int row = 0; row < h; ++row) {  // the bitmap runs top to bottom, the atlas bottom to top
      std::memcpy(&_atlas[static_cast<size_t>(_penY + h - 1 - row) * _atlasWidth + _penX],
                  sdf + row * w, static_cast<size_t>(w));
    }
    glyph.atlasMin = Vec2(_penX, _penY);
    glyph.atlasMax = Vec2(_penX + w, _penY + h);
    glyph.quadMin = Vec2(xoff, -(yoff + h));
    glyph.quadMax = Vec2(xoff + w, -yoff);
    glyph.empty = false;
    _penX += w + 1;
    _rowHeight = std::max(_rowHeight, h);
    _dirty = true;
  }
  if (sdf) stbtt_FreeSDF(sdf, nullptr);
  return _glyphs.emplace(codepoint, glyph).first->second;
}

void Font::Grow() {
  _atlasHeight *= 2;  // rows are bottom to top, so what is there keeps its pixel place
  _atlas.resize(static_cast<size_t>(_atlasWidth) * _atlasHeight, 0);
  ++g_generation;
  _dirty = true;
}

uint64_t Font::AtlasGeneration() { return g_generation; }

void Font::Upload() {
  if (!_dirty) return;
  _dirty = false;
  std::vector<uint8_t> rgba(_atlas.size() * 4);
  for (size_t i = 0; i < _atlas.size(); ++i) std::memset(&rgba[i * 4], _atlas[i], 4);
  Textures::Update(_texture, _atlasWidth, _atlasHeight, rgba);
}

void Font::UploadAll() {
  auto& fonts = Registry();
  fonts.erase(std::remove_if(fonts.begin(), fonts.end(),
                             [](const std::weak_ptr<Font>& f) { return f.expired(); }),
              fonts.end());
  for (const auto& weak : fonts) {
    if (auto font = weak.lock()) font->Upload();
  }
}

}  // namespace tamsel
