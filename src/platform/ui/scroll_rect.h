#pragma once

#include "platform/ui/rect_transform.h"

namespace tamsel {

template <class T>
class Type;

/// Scrolls its content inside a viewport (put a `Mask` on the viewport to clip) by dragging and by
/// the wheel. The content is a child of the viewport. Elastic content may be pulled past its edges
/// while dragged and springs back after; clamped content stops at them.
class ScrollRect final : public UiComponent {
 public:
  static void Describe(Type<ScrollRect>& type);
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  /// The visible area; the scroll rect's own rectangle when none.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  Movement movementType = Movement::Elastic;
  /// Seconds, roughly, that elastic content takes to spring back.
  float elasticity = 0.1f;
  /// Canvas units a wheel notch scrolls.
  float scrollSensitivity = 20;

  /// How far the content lies outside where it may be, in viewport units (zero when within).
  Vec2 Overflow();

  void BeginDrag(PointerEvent& event) override;
  void Drag(PointerEvent& event) override;
  void EndDrag(PointerEvent& event) override { _dragging = false; }
  void Scroll(PointerEvent& event) override;
  void LateFrame() override;
  void Fold(FieldHash& hash) const override;

 private:
  RectTransform& View();
  Vec2 ToViewport(Vec2 screen);
  Vec2 OffsetFor(Vec2 delta);
  void MoveContent(Vec2 wanted, bool rubber);
  Vec2 _startContent{0, 0}, _startPointer{0, 0};
  bool _dragging = false;
};

}  // namespace tamsel
