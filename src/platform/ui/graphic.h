#pragma once

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_mesh.h"

namespace tamsel {

template <class T>
class Type;

/// A widget that draws: its colour, whether the pointer can hit it, and its quads.
class Graphic : public UiComponent {
 public:
  Graphic* AsGraphic() override { return this; }
  static void Describe(Type<Graphic>& type);
  Vec4 color{1, 1, 1, 1};
  /// Whether pointer events and raycasts find this widget.
  bool raycastTarget = true;

  /// Emits this widget's quads, clipped to `clip`.
  virtual void Emit(UiMesh& mesh, const RectTransform& rect, const Vec4& clip) const = 0;

  /// A colour that multiplies `color`, set by whatever states the widget shows (a button's tint).
  void SetTint(const Vec4& tint) { _tint = tint; }
  const Vec4& Tint() const { return _tint; }
  Vec4 DrawColor() const { return color * _tint; }

  bool AffectsLayout() const override { return false; }
  void Fold(FieldHash& hash) const override {
    hash.Add(color), hash.Add(raycastTarget), hash.Add(_tint);
  }

 private:
  Vec4 _tint{1, 1, 1, 1};
};

}  // namespace tamsel
