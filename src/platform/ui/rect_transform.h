#pragma once

#include <array>

#include "platform/ui/ui_component.h"

namespace tamsel {

template <class T>
class Type;

/// A rectangle in its parent's local space: x, y of the lower-left corner and the size.
struct UiRect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};
  Vec2 Max() const { return min + size; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

/// Min, preferred and flexible size along one axis, as layout groups see an element.
struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

/// The placement of a widget inside its parent's rectangle. Anchors are fractions of the parent;
/// `anchoredPosition` is where the pivot sits relative to the anchors' reference point and
/// `sizeDelta` is how much larger the rectangle is than the span between the anchors. The object's
/// transform is written by layout, at the end of a frame in which something changed; its local
/// scale and rotation are the rectangle's. Moving the transform directly moves `anchoredPosition`
/// too.
class RectTransform final : public UiComponent {
 public:
  static void Describe(Type<RectTransform>& type);
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);
  /// Makes the rectangle `size` long on `axis` (0 x, 1 y) whatever its anchors span.
  void SetSizeWithCurrentAnchors(int axis, float size);
  /// Places the pivot at a world point (screen pixels on a screen canvas); takes effect at layout.
  void SetPosition(Vec2 world);

  /// The rectangle relative to the pivot, as of the last layout.
  const UiRect& Rect() const { return _rect; }
  /// Lower-left, upper-left, upper-right, lower-right, in world space (pixels on a screen canvas).
  std::array<Vec3, 4> WorldCorners() const;
  /// Whether a world point on the canvas plane lies inside the rectangle.
  bool ContainsWorld(Vec2 point) const;
  /// The rectangle's axis-aligned bounds in world space.
  UiRect WorldBounds() const;

  void Fold(FieldHash& hash) const override;
  void FoldPlacement(FieldHash& hash) const override;

  // Layout's working state; only the layout pass writes it.
  /// Sets the rectangle in `parent`'s; true when that moved it or its anchored position.
  bool Place(const UiRect& parent);
  float SizeOnAxis(int axis, float parentSize) const;
  LayoutSizes sizes[2];
  Vec2 laidSize{0, 0};

 private:
  UiRect _rect;
  Vec2 _writtenPosition{0, 0};
  bool _placed = false;
};

}  // namespace tamsel
