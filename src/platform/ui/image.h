#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace tamsel {

template <class T>
class Type;

/// A coloured rectangle, optionally showing a sprite: stretched, nine-sliced (the sprite's border
/// keeps its size while the middle stretches) or filled part-way, for bars and cooldowns.
class Image final : public Graphic {
 public:
  static void Describe(tamsel::Type<Image>& type);
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial };

  Sprite sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
  /// Radial: ignored; it starts at the top.
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  /// Canvas units per sprite pixel for a sliced border.
  float borderScale = 1;

  void Emit(UiMesh& mesh, const RectTransform& rect, const Vec4& clip) const override;
  void Fold(FieldHash& hash) const override;

 private:
  void EmitSliced(UiMesh& mesh, const Mat4& world, const UiRect& r, const Vec4& color) const;
  void EmitFilled(UiMesh& mesh, const Mat4& world, const UiRect& r, const Vec4& color) const;
};

}  // namespace tamsel
