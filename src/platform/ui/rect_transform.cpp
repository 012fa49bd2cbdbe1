/*
 * Converts between anchored placement and the transform's local position, and answers world-space
 * queries on the result. The setters change the anchor-relative fields; Place resolves those
 * against the parent's rectangle, stores _rect and writes the transform. _writtenPosition holds
 * the last position accounted for, so a transform moved from elsewhere shows up as a difference.
 * Queries read _rect and so reflect the latest Place, not fields changed since.
 */
#include "platform/ui/rect_transform.h"
#include "platform/data/type.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tamsel {

void RectTransform::SetOffsetMin(Vec2 offset) {
  // The opposite edge is read first, as it depends on both fields overwritten below.
  Vec2 max = OffsetMax();
  sizeDelta = max - offset;
  anchoredPosition = offset + sizeDelta * pivot;
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  Vec2 min = OffsetMin();
  sizeDelta = offset - min;
  anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  // The parent's size is known only from the last layout; without a parent the span is zero.
  float parentSize = 0;
  if (Object* parent = GetObject().Parent()) {
    if (auto* rect = parent->GetComponent<RectTransform>()) parentSize = rect->Rect().size[axis];
  }
  // Anchors 0.25 to 0.75 in a parent of 400 span 200, so a size of 260 needs a delta of 60.
  sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize;
}

void RectTransform::SetPosition(Vec2 world) {
  Transform& transform = GetTransform();
  Vec3 local = transform.GetObject().Parent()
                   ? transform.GetObject().Parent()->transform.InverseTransformPoint(Vec3(world, 0))
                   : Vec3(world, 0);
  Vec2 current(transform.LocalPosition());
  anchoredPosition += Vec2(local) - current;
  transform.SetLocalPosition(Vec3(Vec2(local), transform.LocalPosition().z));
  // Recorded as already accounted for; otherwise Place would add the same move to anchoredPosition
  // again.
  _writtenPosition = Vec2(local);
}

float RectTransform::SizeOnAxis(int axis, float parentSize) const {
  return (anchorMax[axis] - anchorMin[axis]) * parentSize + sizeDelta[axis];
}

bool RectTransform::Place(const UiRect& parent) {
  Transform& transform = GetTransform();
  Vec2 local(transform.LocalPosition());
  bool moved = false;
  // Before the first placement there is no written position to compare with. Later, a transform at
  // x 15 that was written at 10 adds 5 to anchoredPosition.x.
  if (_placed && local != _writtenPosition) {
    anchoredPosition += local - _writtenPosition;
    moved = true;
  }
  Vec2 min = parent.min + anchorMin * parent.size + OffsetMin();
  Vec2 max = parent.min + anchorMax * parent.size + OffsetMax();
  Vec2 size = max - min;
  Vec2 at = min + pivot * size;
  // Relative to the pivot, where the transform sits: a 100 by 40 rectangle with a centred pivot
  // starts at (-50, -20).
  _rect = UiRect{-pivot * size, size};
  // Within a thousandth of a unit it stays where it is: a position set from outside and the same
  // one worked out from the anchors differ in their last bits, and rewriting it would count as a
  // move in every frame.
  if (glm::any(glm::greaterThan(glm::abs(at - local), Vec2(1e-3f)))) {
    transform.SetLocalPosition(Vec3(at, transform.LocalPosition().z));
    moved = true;
    _writtenPosition = at;
  } else {
    // Takes over the transform's exact value, so that the tiny difference is not seen as an
    // outside move next time.
    _writtenPosition = local;
  }
  _placed = true;
  return moved;
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Transform& t = GetTransform();
  Vec2 a = _rect.min, b = _rect.Max();
  return {t.TransformPoint(Vec3(a.x, a.y, 0)), t.TransformPoint(Vec3(a.x, b.y, 0)),
          t.TransformPoint(Vec3(b.x, b.y, 0)), t.TransformPoint(Vec3(b.x, a.y, 0))};
}

bool RectTransform::ContainsWorld(Vec2 point) const {
  Vec3 local = GetTransform().InverseTransformPoint(Vec3(point, 0));
  return _rect.Contains(Vec2(local));
}

UiRect RectTransform::WorldBounds() const {
  auto corners = WorldCorners();
  // Starts from a corner, not from zero, which would stretch the bounds to the origin.
  Vec2 lo(corners[0]), hi(corners[0]);
  for (const Vec3& c : corners) {
    lo = glm::min(lo, Vec2(c));
    hi = glm::max(hi, Vec2(c));
  }
  return UiRect{lo, hi - lo};
}

// Positions are left to FoldPlacement, so a plain move can be told from a change that needs
// measuring.
void RectTransform::Fold(FieldHash& hash) const {
  hash.Add(anchorMin), hash.Add(anchorMax), hash.Add(pivot), hash.Add(sizeDelta);
  const Transform& t = GetTransform();
  hash.Add(t.LocalRotation()), hash.Add(t.LocalScale());
}

void RectTransform::FoldPlacement(FieldHash& hash) const {
  hash.Add(anchoredPosition), hash.Add(GetTransform().LocalPosition());
}

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace tamsel
