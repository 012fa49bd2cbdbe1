/*
 * Measures and places the children of row, column and grid groups, one axis at a time. Calculate
 * turns the children's sizes into the group's own, and Arrange divides a given length among the
 * children and writes each result through Put. Both box methods read a child through ChildSizes,
 * so measuring and arranging agree on what it asks for. The x axis must be finished before y,
 * because the grid finds its row count from the width in self.laidSize.x. The Describe functions
 * at the end bind field names to members.
 */
#include "platform/ui/layout_group.h"
#include "platform/data/type.h"
#include "platform/ui/layout_element.h"

#include <algorithm>
#include <cmath>

namespace tamsel {

// Every field that Calculate or Arrange reads has to enter the hash, or changing it would leave
// the hash as it was.
void LayoutGroup::Fold(FieldHash& hash) const {
  hash.Add(padding.left), hash.Add(padding.right), hash.Add(padding.top), hash.Add(padding.bottom);
  hash.Add(static_cast<int>(childAlignment));
}

// The enum runs row by row with three values to a row, so the remainder gives the horizontal place
// and the quotient the vertical one. MiddleRight is 5: 5 % 3 = 2 gives 1.0 on x, 5 / 3 = 1 gives
// 0.5 on y. Reordering ChildAlignment would break this.
float LayoutGroup::AlignmentFraction(int axis) const {
  int index = static_cast<int>(childAlignment);
  return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

void LayoutGroup::Put(RectTransform& child, int axis, float position, float size) {
  // Anchored at the upper-left corner: x grows right from the left edge, y down from the top.
  child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
  // With both anchors equal on this axis the anchor span is zero, so the size delta is the full
  // size.
  child.sizeDelta[axis] = size;
  // The anchored position is the pivot's, not the edge's, and y is negative below the top. A child
  // 40 high at position 10 with pivot.y 0.5 gets -10 - 20 = -30.
  child.anchoredPosition[axis] =
      axis == 0 ? position + size * child.pivot.x : -position - size * (1 - child.pivot.y);
}

LayoutSizes BoxLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
  if (Controls(axis)) {
    LayoutSizes s = child.sizes[axis];
    // Keeps preferred from falling below min, so that the blend between the two in Arrange never
    // runs backwards. A child with min 50 and preferred 0 counts as 50 and 50.
    s.preferred = std::max(s.preferred, s.min);
    if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
  }
  // A child the group does not size keeps its own; once anchored by the group that is its size
  // delta.
  float size =
      child.anchorMin[axis] == child.anchorMax[axis] ? child.sizeDelta[axis] : child.laidSize[axis];
  // Min equals preferred, so the slot never shrinks below the child. Forced expansion widens only
  // the slot; the child keeps its length.
  return LayoutSizes{size, size, Expands(axis) ? 1.0f : 0.0f};
}

LayoutSizes BoxLayoutGroup::Calculate(int axis, const std::vector<RectTransform*>& children,
                                      const RectTransform& self) const {
  // True on the axis the children are stacked along: y for a column, x for a row.
  bool along = (axis == 1) == _vertical;
  float pad = padding.Start(axis) + padding.End(axis);
  LayoutSizes total{pad, pad, 0};
  for (size_t i = 0; i < children.size(); ++i) {
    LayoutSizes s = ChildSizes(*children[i], axis);
    if (along) {
      // Spacing goes between children, so the first adds none. Preferred sizes 50 and 70 with
      // spacing 10 and padding 5 at both ends give 10 + 50 + 80 = 140.
      total.min += s.min + (i > 0 ? spacing : 0);
      total.preferred += s.preferred + (i > 0 ? spacing : 0);
      total.flexible += s.flexible;
    } else {
      // Across the stack the largest child decides. The total already starts at the padding, so an
      // empty group still reports that much.
      total.min = std::max(total.min, s.min + pad);
      total.preferred = std::max(total.preferred, s.preferred + pad);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  return total;
}

void BoxLayoutGroup::Arrange(int axis, float size, const std::vector<RectTransform*>& children,
                             const RectTransform& self) const {
  float inner = size - padding.Start(axis) - padding.End(axis);
  float align = AlignmentFraction(axis);
  if ((axis == 1) != _vertical) {
    for (RectTransform* child : children) {
      LayoutSizes s = ChildSizes(*child, axis);
      // A flexible child fills the inner length, another stops at its preferred size, and min wins
      // over both even if the child then sticks out.
      float own = Controls(axis) ? (s.flexible > 0 ? std::max(s.min, inner)
                                                   : std::max(s.min, std::min(s.preferred, inner)))
                                 : s.preferred;
      Put(*child, axis, padding.Start(axis) + (inner - own) * align, own);
    }
    return;
  }
  LayoutSizes sum;
  std::vector<LayoutSizes> each;
  for (RectTransform* child : children) each.push_back(ChildSizes(*child, axis));
  for (const LayoutSizes& s : each)
    sum.min += s.min, sum.preferred += s.preferred, sum.flexible += s.flexible;
  // The count is raised to 1 before subtracting because it is unsigned: an empty group would
  // otherwise wrap to a huge number of gaps.
  float space = inner - spacing * static_cast<float>(std::max<size_t>(children.size(), 1) - 1);
  // Between minimum and preferred sizes the children share the room in proportion; past the
  // preferred sizes the rest goes to the flexible ones.
  float t = sum.preferred > sum.min ? Clamp01((space - sum.min) / (sum.preferred - sum.min)) : 1;
  // Nonzero only when the preferred sizes fit with room to spare, and then t is 1.
  float extra = std::max(0.0f, space - sum.preferred);
  float used = 0;
  std::vector<float> slot(children.size()), length(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    const LayoutSizes& s = each[i];
    // With 90 to spare and flexible values 1 and 2, the shares are 30 and 60. The test avoids
    // dividing by zero when no child is flexible.
    float share = sum.flexible > 0 ? extra * s.flexible / sum.flexible : 0;
    // Mins of 50 and 50, preferred sizes of 100 and 200 and a space of 200 give t = (200 - 100) /
    // (300 - 100) = 0.5, hence 75 and 125.
    float base = s.min + (s.preferred - s.min) * t;
    slot[i] = base + share;
    length[i] = Controls(axis) ? slot[i] : s.preferred;
    used += slot[i];
  }
  used += spacing * static_cast<float>(std::max<size_t>(children.size(), 1) - 1);
  // Room is left over only when no child is flexible. An overflowing stack starts at the padding
  // whatever the alignment, so it runs out at the far end.
  float at = padding.Start(axis) + std::max(0.0f, inner - used) * align;
  for (size_t i = 0; i < children.size(); ++i) {
    Put(*children[i], axis, at + (slot[i] - length[i]) * align, length[i]);
    at += slot[i] + spacing;
  }
}

void BoxLayoutGroup::Fold(FieldHash& hash) const {
  LayoutGroup::Fold(hash);
  hash.Add(spacing), hash.Add(childControlWidth), hash.Add(childControlHeight);
  hash.Add(childForceExpandWidth), hash.Add(childForceExpandHeight);
}

int GridLayoutGroup::Columns(size_t count, float width) const {
  int n = static_cast<int>(count);
  if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
  if (constraint == Constraint::FixedRowCount) {
    int rows = std::max(1, constraintCount);
    // Rounds up, so 7 children in 3 rows take 3 columns. Since cells fill row by row, fewer rows
    // may result: 4 children give 2 columns and so 2 rows.
    return std::max(1, (n + rows - 1) / rows);
  }
  float inner = width - padding.left - padding.right;
  // One spacing is added because n columns have only n - 1 gaps: an inner width of 320 with cells
  // of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps rounding errors from losing
  // a column that fits exactly.
  return std::max(
      1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

LayoutSizes GridLayoutGroup::Calculate(int axis, const std::vector<RectTransform*>& children,
                                       const RectTransform& self) const {
  size_t n = children.size();
  int cells;
  if (axis == 0) {
    // The width is not known yet, so a flexible grid prefers a roughly square shape: 10 children
    // ask for 4 columns. The fixed constraints ignore the width, hence the 0.
    int columns = constraint == Constraint::Flexible
                      ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                      : Columns(n, 0);
    cells = std::max(columns, n > 0 ? 1 : 0);
  } else {
    // By now the width is laid out, so the rows counted here match those Arrange makes.
    int columns = Columns(n, self.laidSize.x);
    cells = static_cast<int>((n + columns - 1) / columns);
  }
  float pad = padding.Start(axis) + padding.End(axis);
  float size = pad + cells * cellSize[axis] + std::max(0, cells - 1) * spacing[axis];
  // A flexible grid can wrap down to a single column, so one cell is its minimum width.
  float min = constraint == Constraint::Flexible && axis == 0 ? pad + cellSize.x : size;
  return LayoutSizes{min, size, 0};
}

void GridLayoutGroup::Arrange(int axis, float size, const std::vector<RectTransform*>& children,
                              const RectTransform& self) const {
  size_t n = children.size();
  if (n == 0) return;
  int columns = Columns(n, self.laidSize.x);
  int rows = static_cast<int>((n + columns - 1) / columns);
  // Fewer children than columns count as they are, so that alignment centres the cells in use and
  // not the empty ones.
  int count = axis == 0 ? std::min<int>(columns, static_cast<int>(n)) : rows;
  float used = count * cellSize[axis] + (count - 1) * spacing[axis];
  float inner = size - padding.Start(axis) - padding.End(axis);
  float start = padding.Start(axis) + (inner - used) * AlignmentFraction(axis);
  for (size_t i = 0; i < n; ++i) {
    // With 3 columns, child 5 lands in column 2 of row 1. A short last row starts at the same x as
    // the others.
    int cell = axis == 0 ? static_cast<int>(i) % columns : static_cast<int>(i) / columns;
    Put(*children[i], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
  }
}

void GridLayoutGroup::Fold(FieldHash& hash) const {
  LayoutGroup::Fold(hash);
  hash.Add(cellSize), hash.Add(spacing), hash.Add(static_cast<int>(constraint)),
      hash.Add(constraintCount);
}

// Padding is written [left, right, top, bottom].
template <>
struct Value<Padding> : ShallowValue<Padding> {
  // Fills four floats starting at left, so Padding has to keep its members in this order and next
  // to each other.
  static void Read(Padding& out, const Doc& node, ReadContext& c) {
    data::ReadNumbers(node, c, &out.left, 4);
  }
};

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment);
}

void BoxLayoutGroup::Describe(Type<BoxLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &BoxLayoutGroup::spacing)
      .Field("childControlWidth", &BoxLayoutGroup::childControlWidth)
      .Field("childControlHeight", &BoxLayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &BoxLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &BoxLayoutGroup::childForceExpandHeight);
}

void HorizontalLayoutGroup::Describe(Type<HorizontalLayoutGroup>& type) {
  type.Base<BoxLayoutGroup>();
}
void VerticalLayoutGroup::Describe(Type<VerticalLayoutGroup>& type) { type.Base<BoxLayoutGroup>(); }

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
  type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace tamsel
