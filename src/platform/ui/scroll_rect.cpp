#include "platform/ui/scroll_rect.h"
#include "platform/data/type.h"
#include "platform/ui/mask.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_system.h"

namespace tamsel {
namespace {

// How far elastic content goes when pulled `over` past its edge: less and less, never a whole view.
float Rubber(float over, float view) {
  return (1 - 1 / (std::fabs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform& ScrollRect::View() {
  if (RectTransform* rect = viewport.Get()) return *rect;
  return *GetComponent<RectTransform>();
}

Vec2 ScrollRect::ToViewport(Vec2 screen) {
  return Vec2(View().GetTransform().InverseTransformPoint(Vec3(screen, 0)));
}

Vec2 ScrollRect::OffsetFor(Vec2 delta) {
  // The content's bounds in the viewport, as of the last layout, moved by `delta`.
  RectTransform& view = View();
  RectTransform& c = *content;
  Vec2 lo(1e30f), hi(-1e30f);
  for (const Vec3& corner : c.WorldCorners()) {
    Vec2 p(view.GetTransform().InverseTransformPoint(corner));
    lo = glm::min(lo, p), hi = glm::max(hi, p);
  }
  lo += delta, hi += delta;
  UiRect v = view.Rect();
  Vec2 offset(0);
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float size = hi[axis] - lo[axis];
    if (size <= v.size[axis]) {
      // Short content rests at the start: the left edge, or the top.
      offset[axis] = axis == 0 ? v.min.x - lo.x : v.Max().y - hi.y;
    } else if (lo[axis] > v.min[axis]) {
      offset[axis] = v.min[axis] - lo[axis];
    } else if (hi[axis] < v.Max()[axis]) {
      offset[axis] = v.Max()[axis] - hi[axis];
    }
  }
  return offset;
}

Vec2 ScrollRect::Overflow() {
  if (!content) return Vec2(0);
  if (UiSystem* ui = UiSystem::Find()) ui->Refresh();
  return OffsetFor(Vec2(0));
}

void ScrollRect::MoveContent(Vec2 wanted, bool rubber) {
  RectTransform& c = *content;
  if (!horizontal) wanted.x = c.anchoredPosition.x;
  if (!vertical) wanted.y = c.anchoredPosition.y;
  if (movementType != Movement::Unrestricted) {
    if (UiSystem* ui = UiSystem::Find()) ui->Refresh();
    Vec2 offset = OffsetFor(wanted - c.anchoredPosition);
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] == 0) continue;
      wanted[axis] +=
          rubber ? offset[axis] - Rubber(offset[axis], View().Rect().size[axis]) : offset[axis];
    }
  }
  c.anchoredPosition = wanted;
}

void ScrollRect::BeginDrag(PointerEvent& event) {
  if (!content) return;
  _dragging = true;
  _startContent = content->anchoredPosition;
  _startPointer =
      ToViewport(event.pressPosition);  // the content follows from where the press began
}

void ScrollRect::Drag(PointerEvent& event) {
  if (!content || !_dragging) return;
  Vec2 moved = ToViewport(event.position) - _startPointer;
  MoveContent(_startContent + moved, movementType == Movement::Elastic);
}

void ScrollRect::Scroll(PointerEvent& event) {
  if (!content) return;
  Vec2 delta = event.scroll * scrollSensitivity;
  // A turn away from the user brings up what lies above; a lone axis takes either wheel.
  Vec2 step(-delta.x, -delta.y);
  if (vertical && !horizontal) step = Vec2(0, -(delta.y != 0 ? delta.y : delta.x));
  if (horizontal && !vertical) step = Vec2(delta.x != 0 ? delta.x : delta.y, 0);
  MoveContent(content->anchoredPosition + step, false);
}

void ScrollRect::LateFrame() {
  if (_dragging || !content || movementType != Movement::Elastic) return;
  Vec2 offset = Overflow();
  if (offset == Vec2(0)) return;
  // Closes the same share of the gap each second whatever the frame rate; snaps when close.
  float share = 1 - std::exp(-Time::UnscaledDelta() / std::max(elasticity, 0.001f) * 3);
  Vec2 step = glm::length(offset) < 0.5f ? offset : offset * share;
  content->anchoredPosition += step;
}

void ScrollRect::Fold(FieldHash& hash) const {
  hash.Add(horizontal), hash.Add(vertical), hash.Add(static_cast<int>(movementType));
}

void ScrollRect::Describe(Type<ScrollRect>& type) {
  type.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

void Mask::Describe(Type<Mask>& type) {}

}  // namespace tamsel
