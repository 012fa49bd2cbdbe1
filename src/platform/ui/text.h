#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rich_text.h"

namespace tamsel {

template <class T>
class Type;

/// A label: UTF-8 text in a font, wrapped to its rectangle and aligned in it, with optional rich
/// text tags, bold (a bold face when given, else a thickened regular one) and an outline. A text
/// that names no font draws in the default faces (`Font::Default`), bold included.
class Text final : public Graphic {
 public:
  static void Describe(Type<Text>& type);
  enum class HorizontalAlign { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  std::string text;
  std::shared_ptr<Font> font;
  std::shared_ptr<Font> boldFont;
  float fontSize = 24;
  bool bold = false;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1;
  HorizontalAlign horizontalAlign = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  bool outline = false;
  Vec4 outlineColor{0, 0, 0, 1};
  float outlineWidth = 1.5f;

  Text() { raycastTarget = false; }

  /// The faces it draws in: its own, else the defaults. No bold face means a thickened regular.
  std::shared_ptr<Font> RegularFace() const { return font ? font : Font::Default(false); }
  std::shared_ptr<Font> BoldFace() const {
    return boldFont || font ? boldFont : Font::Default(true);
  }

  /// The width of the longest line without wrapping.
  float PreferredWidth() const;
  /// The height of every line when wrapped to `width` (the rectangle's width when negative).
  float PreferredHeight(float width = -1) const;

  /// A character placed by layout: the pen position on its baseline, relative to the text's start.
  struct Placed {
    StyledChar c;
    Font* font;
    float size;
    Vec2 pen;
    bool fauxBold;
  };
  struct Line {
    size_t begin = 0, end = 0;  // into the placed characters
    float width = 0, height = 0, ascent = 0;
  };
  struct Laid {
    std::vector<Placed> chars;
    std::vector<Line> lines;
    float width = 0, height = 0;
  };
  /// Breaks the text into lines no wider than `width` (any width when not wrapping).
  Laid Lay(float width) const;
  /// The same, kept until the text or its looks change: interface quads are remade far more
  /// often than texts change.
  const Laid& LaidOut(float width) const;

  void Emit(UiMesh& mesh, const RectTransform& rect, const Vec4& clip) const override;
  bool AffectsLayout() const override { return true; }
  void Fold(FieldHash& hash) const override;

 private:
  struct Kept {
    uint64_t key = 0;
    bool valid = false;
    Laid laid;
  };
  /// The fields that decide where the characters go.
  void FoldWording(FieldHash& hash) const;
  uint64_t LayoutKey(float width) const;
  // Layout asks for the unwrapped width and for the rectangle's width in turn: one of each.
  mutable Kept _unbounded, _bounded;
};

}  // namespace tamsel
