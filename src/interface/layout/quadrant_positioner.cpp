/*
 * Works out a popup's place afresh at each opening: Activate compares the four corners of the
 * opening element, picks the one with the longest diagonal of free screen, and turns it into a
 * pivot and anchors given as fractions of the screen. Deactivate only moves those anchors out of
 * view. Both rely on the rectangle and anchor span that TakeRect saves.
 */
#include "interface/layout/quadrant_positioner.h"

#include <array>

#include "platform/core/error.h"
#include "platform/host/host.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

// Without a host a fixed size stands in, so the divisions by the screen size still work.
Vec2 ScreenSize() { return Host::Exists() ? Host::Get().ScreenSize() : Vec2(1280, 720); }

}  // namespace

void QuadrantPositioner::TakeRect() {
  if (_thisRect) return;
  _thisRect = GetObject().GetComponent<RectTransform>();
  if (!_thisRect)
    throw InvalidOperationError(GetObject().GetName() + ": a popup needs a RectTransform");
  // Read once only, as Activate overwrites the anchors; Activate calls this too, in case it runs
  // before Created.
  _maxMinDiff = _thisRect->anchorMax - _thisRect->anchorMin;
}

void QuadrantPositioner::Activate(RectTransform& rect) {
  TakeRect();
  Vec2 screen = ScreenSize();
  const Vec2 screenTL(0, screen.y), screenTR(screen.x, screen.y), screenBL(0, 0),
      screenBR(screen.x, 0);
  std::array<Vec3, 4> corners =
      rect.WorldCorners();  // bottom-left, top-left, top-right, bottom-right
  struct Candidate {
    Vec2 pivot, corner, opposite;
  };
  const std::array<Candidate, 4> candidates{{
      {Vec2(0, 0), Vec2(corners[1]), screenTR},
      {Vec2(1, 0), Vec2(corners[2]), screenTL},
      {Vec2(0, 1), Vec2(corners[0]), screenBR},
      {Vec2(1, 1), Vec2(corners[3]), screenBL},
  }};
  // On a 1280 x 720 screen, a 100 x 100 tile at (100, 100) has its top-left corner about 1290 from
  // the top-right of the screen, the longest of the four, so the popup grows up and right from
  // there. Ties keep the earlier candidate.
  const Candidate* best = &candidates[0];
  float bestDistance = glm::distance(best->corner, best->opposite);
  for (const Candidate& candidate : candidates) {
    float distance = glm::distance(candidate.corner, candidate.opposite);
    if (distance > bestDistance) best = &candidate, bestDistance = distance;
  }
  Vec2 anchor = best->corner / screen;
  // A popup larger than the room on its side is pushed back inside the screen.
  Vec2 extent = _thisRect->sizeDelta * Vec2(_thisRect->GetTransform().LossyScale()) / screen;
  Vec2 low = anchor - best->pivot * extent;
  Vec2 shift(0);
  for (int i = 0; i < 2; ++i) {
    if (low[i] + extent[i] > 1) shift[i] = 1 - (low[i] + extent[i]);
    // Tested last so that it wins: a popup bigger than the screen keeps its left or bottom edge at
    // 0 and overflows on the other side.
    if (low[i] + shift[i] < 0) shift[i] = -low[i];
  }
  anchor += shift;
  _thisRect->pivot = best->pivot;
  // The corner fixes the anchor on the pivot's horizontal side and the saved span sets the other.
  _thisRect->anchorMin = best->pivot.x == 1 ? anchor - _maxMinDiff : anchor;
  _thisRect->anchorMax = best->pivot.x == 0 ? anchor + _maxMinDiff : anchor;
  if (_layout)
    _layout->childAlignment =
        best->pivot.x == 0 ? ChildAlignment::UpperLeft : ChildAlignment::UpperRight;
  _active = true;
}

void QuadrantPositioner::Deactivate() {
  if (!_active) return;
  // One whole anchor unit is one parent height: 0.3 goes down to -0.7, 0.6 up to 1.6. The _active
  // test keeps a second call from moving it again.
  _thisRect->anchorMin.y += _thisRect->anchorMin.y >= 0.5f ? 1 : -1;
  _thisRect->anchorMax = _thisRect->anchorMin + _maxMinDiff;
  _active = false;
}

void QuadrantPositioner::Describe(Type<QuadrantPositioner>& type) {
  type.Field("_layout", &QuadrantPositioner::_layout)
      .Method("Deactivate",
              static_cast<void (QuadrantPositioner::*)()>(&QuadrantPositioner::Deactivate));
}

}  // namespace tamsel
