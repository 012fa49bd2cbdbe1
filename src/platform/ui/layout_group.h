#pragma once

#include <vector>

#include "platform/ui/rect_transform.h"

namespace tamsel {

template <class T>
class Type;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Start(int axis) const { return axis == 0 ? left : top; }
  float End(int axis) const { return axis == 0 ? right : bottom; }
};

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// Arranges the children of its rectangle and tells its own sizes from theirs. Children with an
/// ignoring `LayoutElement` or an inactive object are left alone. Layout writes the children's
/// anchors, position and (where it controls them) size.
class LayoutGroup : public UiComponent {
 public:
  static void Describe(Type<LayoutGroup>& type);
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  /// The group's own sizes on `axis` (0 x, 1 y) from its children's; for y, widths are known.
  virtual LayoutSizes Calculate(int axis, const std::vector<RectTransform*>& children,
                                const RectTransform& self) const = 0;
  /// Sizes and places the children on `axis` inside a rectangle `size` long on it.
  virtual void Arrange(int axis, float size, const std::vector<RectTransform*>& children,
                       const RectTransform& self) const = 0;

  void Fold(FieldHash& hash) const override;
  LayoutGroup* AsLayoutGroup() override { return this; }

 protected:
  /// How far along free space on `axis` the children sit: 0 at the start (left, top), 1 at the end.
  float AlignmentFraction(int axis) const;
  /// Puts a child `size` long at `position` from the start edge of the group on `axis`.
  static void Put(RectTransform& child, int axis, float position, float size);
};

/// Children in a row (horizontal) or a column (vertical).
class BoxLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Type<BoxLayoutGroup>& type);
  float spacing = 0;
  bool childControlWidth = true, childControlHeight = true;
  bool childForceExpandWidth = false, childForceExpandHeight = false;

  LayoutSizes Calculate(int axis, const std::vector<RectTransform*>& children,
                        const RectTransform& self) const override;
  void Arrange(int axis, float size, const std::vector<RectTransform*>& children,
               const RectTransform& self) const override;
  void Fold(FieldHash& hash) const override;

 protected:
  explicit BoxLayoutGroup(bool vertical) : _vertical(vertical) {}

 private:
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const {
    return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  }
  LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
  bool _vertical;
};

class HorizontalLayoutGroup final : public BoxLayoutGroup {
 public:
  static void Describe(Type<HorizontalLayoutGroup>& type);
  HorizontalLayoutGroup() : BoxLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public BoxLayoutGroup {
 public:
  static void Describe(Type<VerticalLayoutGroup>& type);
  VerticalLayoutGroup() : BoxLayoutGroup(true) {}
};

/// Children in cells of one size, filling rows left to right, top to bottom.
class GridLayoutGroup final : public LayoutGroup {
 public:
  static void Describe(Type<GridLayoutGroup>& type);
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  /// Columns for `count` children in a rectangle `width` wide.
  int Columns(size_t count, float width) const;

  LayoutSizes Calculate(int axis, const std::vector<RectTransform*>& children,
                        const RectTransform& self) const override;
  void Arrange(int axis, float size, const std::vector<RectTransform*>& children,
               const RectTransform& self) const override;
  void Fold(FieldHash& hash) const override;
};

}  // namespace tamsel
