/*
 * Turns a label's string into placed characters, then into textured quads. Layout works in its own
 * space, with the origin at the text's top left and y falling below zero; drawing adds the
 * rectangle's position and the alignment afterwards. Finished layouts are kept under a hash of the
 * fields that shape them, and both the preferred sizes and the drawing read them from there. A new
 * field that moves characters must therefore go into that hash, or an outdated layout is reused.
 */
#include "platform/ui/text.h"
#include "platform/data/type.h"
#include "platform/ui/asset_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tamsel {
namespace {

constexpr float FauxBoldShift = 0.035f;  // of the size, for a face without a bold cut

// The only characters a line may wrap after; a newline is handled apart, in `Lay`.
bool IsSpace(uint32_t cp) { return cp == ' ' || cp == '\t'; }

}  // namespace

// One pass moves the pen `x` along and closes a line at a newline or when the limit is passed.
// Heights wait until the end, since a line's ascent depends on its largest character. Two lines of
// height 30 and ascent 24 get baselines at -24 and -54, and a total height of 60.
Text::Laid Text::Lay(float width) const {
  Laid laid;
  std::shared_ptr<Font> regular = RegularFace(), boldFace = BoldFace();
  if (!regular) return laid;
  float limit = wrap && width > 0 ? width : std::numeric_limits<float>::infinity();
  std::vector<StyledChar> chars = ParseRichText(text, richText);
  auto& out = laid.chars;
  out.reserve(chars.size());
  size_t lineBegin = 0;
  float x = 0;
  // Measured between pen positions, so kerning is included. A line of nothing but spaces has width
  // 0.
  auto lineWidth = [&](size_t begin, size_t end) {
    while (end > begin && IsSpace(out[end - 1].c.codepoint)) --end;  // trailing spaces hang
    if (end == begin) return 0.0f;
    const Placed& last = out[end - 1];
    return last.pen.x + last.font->Advance(last.c.codepoint, last.size) - out[begin].pen.x +
           (last.fauxBold ? last.size * FauxBoldShift : 0);
  };
  // Closes the line at `end`, which lies before the last placed character when a wrap carries a
  // word over; the next line then starts with that word. Smaller tagged characters never make a
  // line lower than `fontSize` does.
  auto endLine = [&](size_t end) {
    Line line{lineBegin, end, lineWidth(lineBegin, end), 0, 0};
    float size = fontSize;
    for (size_t i = lineBegin; i < end; ++i) size = std::max(size, out[i].size);
    if (end == lineBegin) size = fontSize;
    line.ascent = regular->Ascent(size);
    line.height = regular->LineHeight(size) * lineSpacing;
    laid.lines.push_back(line);
    lineBegin = end;
  };
  for (size_t i = 0; i < chars.size(); ++i) {
    const StyledChar& c = chars[i];
    // The newline itself is not placed. Text that ends in one still gets a last, empty line from
    // the `endLine` after the loop, and so does empty text.
    if (c.codepoint == '\n') {
      endLine(out.size());
      x = 0;
      continue;
    }
    bool wantBold = bold || c.bold;
    Font* face = wantBold && boldFace ? boldFace.get() : regular.get();
    float size = c.size > 0 ? c.size : fontSize;
    if (out.size() > lineBegin) x += face->Kerning(out.back().c.codepoint, c.codepoint, size);
    float advance = face->Advance(c.codepoint, size);
    bool faux = wantBold && !boldFace;
    float extra = faux ? size * FauxBoldShift : 0;
    // Spaces may run past the limit without breaking. The check for a non-empty line puts at least
    // one character on each, so a width narrower than a glyph still moves forward.
    if (x + advance + extra > limit && out.size() > lineBegin && !IsSpace(c.codepoint)) {
      // Break after the last space of the line, or before this character when a word is too long.
      size_t at = out.size();
      for (size_t k = out.size(); k > lineBegin; --k) {
        if (IsSpace(out[k - 1].c.codepoint)) {
          at = k;
          break;
        }
      }
      endLine(at);
      // Moves the carried word to the line's start. If it began at 60 and the pen stood at 95, its
      // characters shift left by 60 and the pen goes on from 35. With nothing carried over, the
      // pen returns to 0.
      float shift = at < out.size() ? out[at].pen.x : x;
      for (size_t k = at; k < out.size(); ++k) out[k].pen.x -= shift;
      x -= shift;
    }
    out.push_back(Placed{c, face, size, Vec2(x, 0), faux});
    x += advance + extra;
  }
  endLine(out.size());
  float y = 0;
  for (Line& line : laid.lines) {
    for (size_t i = line.begin; i < line.end; ++i) out[i].pen.y = y - line.ascent;
    y -= line.height;
    laid.width = std::max(laid.width, line.width);
  }
  laid.height = -y;
  return laid;
}

// Hashes the faces actually in use rather than the font fields, so a different default face also
// makes a new key.
void Text::FoldWording(FieldHash& hash) const {
  hash.Add(std::string_view(text));
  hash.Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(RegularFace().get())));
  hash.Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(BoldFace().get())));
  hash.Add(fontSize), hash.Add(bold), hash.Add(richText), hash.Add(wrap), hash.Add(lineSpacing);
}

uint64_t Text::LayoutKey(float width) const {
  FieldHash hash;
  FoldWording(hash);
  hash.Add(width);
  return hash.Value();
}

// The reference holds only until a call with the same kind of width, finite or infinite, lays the
// text out again.
const Text::Laid& Text::LaidOut(float width) const {
  Kept& kept = std::isinf(width) ? _unbounded : _bounded;
  uint64_t key = LayoutKey(width);
  if (!kept.valid || kept.key != key) {
    kept.laid = Lay(width);
    kept.key = key;
    kept.valid = true;
  }
  return kept.laid;
}

float Text::PreferredWidth() const { return LaidOut(std::numeric_limits<float>::infinity()).width; }

// Without a rectangle the width becomes 0, which `Lay` takes as no limit.
float Text::PreferredHeight(float width) const {
  if (width < 0) {
    auto* rect = GetComponent<RectTransform>();
    width = rect ? rect->Rect().size.x : 0;
  }
  return LaidOut(width).height;
}

void Text::Emit(UiMesh& mesh, const RectTransform& rect, const Vec4& clip) const {
  if (text.empty() || !RegularFace()) return;
  const UiRect& r = rect.Rect();
  const Laid& laid = LaidOut(r.size.x);
  const Mat4& world = rect.GetTransform().LocalToWorld();
  float top = r.Max().y;
  // In a rectangle 100 high, text 40 high starts at 70 above the bottom, leaving 30 on either
  // side.
  if (verticalAlign == VerticalAlign::Middle) top = r.min.y + (r.size.y + laid.height) * 0.5f;
  if (verticalAlign == VerticalAlign::Bottom) top = r.min.y + laid.height;
  // One screen pixel of edge, in distance units, so that the text is sharp at whatever scale.
  float pixels = fontSize * glm::length(Vec2(world[0]));
  float softness = pixels > 0 ? (Font::BaseSize / pixels) * (128.0f / Font::Spread) / 255.0f : 0;
  Vec4 base = DrawColor();
  Font* current = nullptr;
  // The outlines of the whole text go down before any fill, so that no character's outline covers
  // its neighbour.
  for (int pass = outline ? 0 : 1; pass < 2; ++pass) {
    for (const Line& line : laid.lines) {
      float left = r.min.x;
      if (horizontalAlign == HorizontalAlign::Center) left += (r.size.x - line.width) * 0.5f;
      if (horizontalAlign == HorizontalAlign::Right) left += r.size.x - line.width;
      for (size_t i = line.begin; i < line.end; ++i) {
        const Placed& p = laid.chars[i];
        const Glyph& g = p.font->GetGlyph(p.c.codepoint);
        if (g.empty) continue;
        if (p.font != current) {
          current = p.font;
          mesh.Begin(current->Texture(), clip, true, softness);
        }
        float k = p.size / Font::BaseSize;
        Vec2 origin(left + p.pen.x, top + p.pen.y);
        Vec2 atlas = current->AtlasSize();
        Vec2 uvMin = g.atlasMin / atlas, uvMax = g.atlasMax / atlas;
        // A tagged colour replaces the label's own but is still multiplied by its alpha, so it
        // fades with the label.
        Vec4 color = p.c.colored ? p.c.color * Vec4(1, 1, 1, base.w) : base;
        auto quad = [&](Vec2 offset, const Vec4& c) {
          mesh.Quad(world, origin + offset + g.quadMin * k, origin + offset + g.quadMax * k, uvMin,
                    uvMax, c);
        };
        float w = outlineWidth;
        if (pass == 0) {
          Vec4 oc = outlineColor * Vec4(1, 1, 1, base.w);
          // The diagonal copies are scaled by 0.7, close to one over the square root of two, so
          // that all eight lie about `w` away.
          for (Vec2 d : {Vec2(-w, 0), Vec2(w, 0), Vec2(0, -w), Vec2(0, w), Vec2(-w, -w) * 0.7f,
                         Vec2(w, w) * 0.7f, Vec2(-w, w) * 0.7f, Vec2(w, -w) * 0.7f}) {
            quad(d, oc);
          }
          continue;
        }
        quad(Vec2(0), color);
        // `Lay` has already added this shift to the advance: 1.4 units at size 40.
        if (p.fauxBold) quad(Vec2(p.size * FauxBoldShift, 0), color);
      }
    }
  }
}

// Alignment and outline change the quads but not the kept layout, so they are added here and not
// in `FoldWording`.
void Text::Fold(FieldHash& hash) const {
  Graphic::Fold(hash);
  FoldWording(hash);
  hash.Add(static_cast<int>(horizontalAlign)), hash.Add(static_cast<int>(verticalAlign));
  hash.Add(outline), hash.Add(outlineColor), hash.Add(outlineWidth);
}

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("boldFont", &Text::boldFont)
      .Field("fontSize", &Text::fontSize)
      .Field("bold", &Text::bold)
      .Field("richText", &Text::richText)
      .Field("wrap", &Text::wrap)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("horizontalAlign", &Text::horizontalAlign)
      .Field("verticalAlign", &Text::verticalAlign)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor)
      .Field("outlineWidth", &Text::outlineWidth);
}

}  // namespace tamsel
