/*
 * Reads font files through stb_truetype and keeps, for each font, glyph metrics and an atlas of
 * distance fields that fills as glyphs are asked for. `Load` parses the face, makes a blank
 * texture and registers the font; `GetGlyph` rasterises into the atlas in memory, and the pixels
 * reach the texture only at the next `Upload`. The face reads from the font's own bytes for as
 * long as it lives, so these must not change or move after `Load`.
 */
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

// One count for all fonts, so growth in any of them tells users of every font to remake their
// quads.
uint64_t g_generation = 1;

// Built on the first call, so it can be set whatever the order in which statics are initialised.
Font::DefaultSource& TheDefaultSource() {
  static Font::DefaultSource source;
  return source;
}

// Weak entries, so that being listed here does not keep a font alive.
std::vector<std::weak_ptr<Font>>& Registry() {
  static std::vector<std::weak_ptr<Font>> fonts;
  return fonts;
}

}  // namespace

namespace {

struct Segment {
  Vec2 a, b;
};

// The outline of a glyph as straight segments in pixels (y down, as bitmaps run), its curves
// flattened: quadratic ones of TrueType outlines and cubic ones of CFF outlines alike.
std::vector<Segment> Outline(const stbtt_fontinfo& info, int glyph, float scale) {
  std::vector<Segment> out;
  stbtt_vertex* vertices = nullptr;
  int count = stbtt_GetGlyphShape(&info, glyph, &vertices);
  constexpr int Steps = 8;
  Vec2 pen(0);
  // Font outlines run y up, so the sign flips here.
  auto at = [scale](float x, float y) { return Vec2(x * scale, -y * scale); };
  for (int i = 0; i < count; ++i) {
    const stbtt_vertex& v = vertices[i];
    Vec2 to = at(v.x, v.y);
    // A move has no branch of its own: it only sets the pen at the end of the loop, which starts a
    // new contour.
    if (v.type == STBTT_vline) {
      out.push_back({pen, to});
    } else if (v.type == STBTT_vcurve) {
      Vec2 c = at(v.cx, v.cy), from = pen;
      // Each curve becomes eight chords, each starting where the last one ended, so the contour
      // has no gaps. Halfway along a quadratic curve the weights are 0.25, 0.5 and 0.25.
      for (int k = 1; k <= Steps; ++k) {
        float t = static_cast<float>(k) / Steps, u = 1 - t;
        Vec2 p = from * (u * u) + c * (2 * u * t) + to * (t * t);
        out.push_back({pen, p});
        pen = p;
      }
    } else if (v.type == STBTT_vcubic) {
      Vec2 c0 = at(v.cx, v.cy), c1 = at(v.cx1, v.cy1), from = pen;
      for (int k = 1; k <= Steps; ++k) {
        float t = static_cast<float>(k) / Steps, u = 1 - t;
        Vec2 p =
            from * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) + to * (t * t * t);
        out.push_back({pen, p});
        pen = p;
      }
    }
    pen = to;
  }
  // The vertices were allocated by stb and are released through it.
  stbtt_FreeShape(&info, vertices);
  return out;
}

// A distance field of the glyph, rows top to bottom: `onEdge` on the outline, rising by
// `perPixel` for each pixel inside and falling outside, reaching `padding` pixels out. Computed
// here because stb's own routine leaves out cubic curves, which tears holes in CFF letters.
std::vector<uint8_t> GlyphDistances(const stbtt_fontinfo& info, int glyph, float scale, int padding,
                                    float onEdge, float perPixel, int& w, int& h, int& xoff,
                                    int& yoff) {
  int x0, y0, x1, y1;
  stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  w = h = 0;
  // A glyph without ink, such as a space, returns no pixels with `w` and `h` at 0, and leaves the
  // offsets untouched.
  if (x0 >= x1 || y0 >= y1) return {};
  // Widens the box so that the field has room to fall off outside the outline.
  x0 -= padding, y0 -= padding, x1 += padding, y1 += padding;
  w = x1 - x0, h = y1 - y0, xoff = x0, yoff = y0;
  std::vector<Segment> outline = Outline(info, glyph, scale);
  std::vector<uint8_t> out(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Vec2 p(x0 + x + 0.5f, y0 + y + 0.5f);
      float nearest = 1e30f;
      int winding = 0;
      for (const Segment& s : outline) {
        Vec2 d = s.b - s.a;
        float length2 = glm::dot(d, d);
        // The nearest point is held within the segment's ends; a segment of no length counts as
        // its start point, which avoids dividing by zero.
        float t = length2 > 0 ? Clamp01(glm::dot(p - s.a, d) / length2) : 0;
        nearest = std::min(nearest, glm::length(p - (s.a + d * t)));
        // Non-zero winding along a ray to the right.
        if ((s.a.y <= p.y) != (s.b.y <= p.y)) {
          float cross = s.a.x + (p.y - s.a.y) / (s.b.y - s.a.y) * d.x;
          if (cross > p.x) winding += s.b.y > s.a.y ? 1 : -1;
        }
      }
      // Winding only picks the sign. With 128 on the edge and 25.6 a pixel, a point 2 pixels
      // outside gives 76, one 5 pixels outside gives 0, and one 5 pixels inside is clamped to 255.
      float value = onEdge + (winding != 0 ? nearest : -nearest) * perPixel;
      out[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
    }
  }
  return out;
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
  // Anything shorter than the 12-byte header of a font file is refused before stb reads it, since
  // stb does not check lengths itself.
  int offset = font->_bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&font->_face->info, data, offset)) {
    throw ArgumentError("Font::Load(" + font->_name + "): not a TrueType or OpenType font");
  }
  stbtt_fontinfo& info = font->_face->info;
  int ascent, descent, gap;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // `descent` is negative below the baseline, so the difference is the full height. With 800 and
  // -200, `perUnit` is 0.001, the ascent 0.8, the descent -0.2 and the base scale 0.04.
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

std::shared_ptr<Font> Font::Default(bool bold) {
  const DefaultSource& source = TheDefaultSource();
  return source ? source(bold) : nullptr;
}

void Font::SetDefaultSource(DefaultSource source) { TheDefaultSource() = std::move(source); }

Font::~Font() {
  if (_texture) Textures::Release(_texture);
}

// Measuring goes through `GetGlyph`, so it also rasterises a glyph not seen before.
float Font::Advance(uint32_t codepoint, float size) {
  return GetGlyph(codepoint).advance * size / BaseSize;
}

float Font::Kerning(uint32_t left, uint32_t right, float size) {
  // The left codepoint takes the upper 32 bits, so a pair and its reverse have separate entries.
  // Pairs without kerning are stored too, as 0, and are not looked up again.
  uint64_t pair = static_cast<uint64_t>(left) << 32 | right;
  auto found = _kerning.find(pair);
  if (found == _kerning.end()) {
    int kern = stbtt_GetCodepointKernAdvance(&_face->info, static_cast<int>(left),
                                             static_cast<int>(right));
    found = _kerning.emplace(pair, kern * _face->baseScale).first;
  }
  return found->second * size / BaseSize;
}

// The reference stays good as more glyphs are added, since an `unordered_map` does not move its
// elements. A codepoint the face lacks gets glyph 0, the face's missing-glyph shape.
const Glyph& Font::GetGlyph(uint32_t codepoint) {
  auto found = _glyphs.find(codepoint);
  if (found != _glyphs.end()) return found->second;
  stbtt_fontinfo& info = _face->info;
  Glyph glyph;
  int advance, bearing;
  stbtt_GetCodepointHMetrics(&info, static_cast<int>(codepoint), &advance, &bearing);
  glyph.advance = advance * _face->baseScale;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  std::vector<uint8_t> distances =
      GlyphDistances(info, stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint)),
                     _face->baseScale, Spread, 128, 128.0f / Spread, w, h, xoff, yoff);
  const uint8_t* sdf = distances.data();
  if (!distances.empty()) {
    // Glyphs are packed left to right in rows as tall as their tallest member, with a spare pixel
    // between neighbours so that filtering does not mix them.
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
    // `yoff` is the top edge measured downwards, so both edges are negated. With `yoff` -30 and
    // `h` 36 the quad runs from -6 to 30 about the baseline.
    glyph.quadMin = Vec2(xoff, -(yoff + h));
    glyph.quadMax = Vec2(xoff + w, -yoff);
    glyph.empty = false;
    _penX += w + 1;
    _rowHeight = std::max(_rowHeight, h);
    _dirty = true;
  }
  // Glyphs without ink are stored as well, with their advance and `empty` still true.
  return _glyphs.emplace(codepoint, glyph).first->second;
}

void Font::Grow() {
  _atlasHeight *= 2;  // rows are bottom to top, so what is there keeps its pixel place
  _atlas.resize(static_cast<size_t>(_atlasWidth) * _atlasHeight, 0);
  // Pixel places hold, but each is now half as large a share of the atlas height, so texture
  // coordinates worked out earlier no longer fit.
  ++g_generation;
  _dirty = true;
}

uint64_t Font::AtlasGeneration() { return g_generation; }

void Font::Upload() {
  if (!_dirty) return;
  _dirty = false;
  std::vector<uint8_t> rgba(_atlas.size() * 4);
  // The distance goes into all four channels alike, and the whole atlas is sent, not just the new
  // glyphs.
  for (size_t i = 0; i < _atlas.size(); ++i) std::memset(&rgba[i * 4], _atlas[i], 4);
  Textures::Update(_texture, _atlasWidth, _atlasHeight, rgba);
}

void Font::UploadAll() {
  auto& fonts = Registry();
  // Drops the fonts that have gone, so the list does not grow with every font ever loaded.
  fonts.erase(std::remove_if(fonts.begin(), fonts.end(),
                             [](const std::weak_ptr<Font>& f) { return f.expired(); }),
              fonts.end());
  for (const auto& weak : fonts) {
    if (auto font = weak.lock()) font->Upload();
  }
}

}  // namespace tamsel
