/*
 * Independent layout components, each working on the object it sits on. The popup button and the
 * scaler act on events, while the others look again every frame: Pivot and LayoutMatchHeight in
 * Frame, the fitting and placing ones in LateFrame. All but LayoutMatchHeight reach their
 * rectangle through OwnRect, which throws when the object has none. UprightPlacement and
 * KeepOnScreen also remember what they last applied, so as not to treat their own result as a new
 * starting point.
 */
#include "interface/layout/popup_widgets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/events/named_trigger.h"
#include "interface/layout/quadrant_positioner.h"
#include "interface/settings/settings.h"
#include "platform/core/error.h"
#include "platform/host/host.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"

namespace tamsel {
namespace {

RectTransform& OwnRect(Component& component) {
  auto* rect = component.GetObject().GetComponent<RectTransform>();
  if (!rect)
    throw InvalidOperationError(component.GetObject().GetName() + ": needs a RectTransform");
  return *rect;
}

}  // namespace

void TogglePopupButton::Created() {
  if (auto* button = GetObject().GetComponent<Button>())
    _click = button->onClick.Add([this] { Toggle(); });
}

void TogglePopupButton::Toggle() {
  Object* popup = _popup.Get();
  if (!popup) return;
  // Read before the trigger, which closes the open popups: read afterwards, an open popup would
  // look closed and the second click would open it again.
  bool wasActive = popup->ActiveSelf();
  ENamedTrigger::Do(Name("dismissPopups"));
  if (wasActive) return;
  popup->SetActive(true);
  if (auto* positioner = popup->GetComponent<QuadrantPositioner>())
    positioner->Activate(OwnRect(*this));
}

void TogglePopupButton::Describe(Type<TogglePopupButton>& type) {
  type.Field("_popup", &TogglePopupButton::_popup).Method("Toggle", &TogglePopupButton::Toggle);
}

void Pivot::Created() {
  _rect = &OwnRect(*this);
  int i = axis == Axis::X ? 0 : 1;
  // The span between the two edges is taken once, before any movement, so that Write can move both
  // together: with a span of 0.4, writing 0.2 gives 0.2 to 0.6.
  if (type == Type::Anchor) _maxMinusMin = _rect->anchorMax[i] - _rect->anchorMin[i];
  if (type == Type::Offset) _maxMinusMin = _rect->OffsetMax()[i] - _rect->OffsetMin()[i];
}

void Pivot::ActivationChanged(const ContextPtr& context) {
  const Any* value = context ? context->Data().Find(Name("metaValue")) : nullptr;
  SetActive(value && value->Is<bool>() && value->As<bool>());
}

float Pivot::Current() const {
  int i = axis == Axis::X ? 0 : 1;
  switch (type) {
    case Type::Rotation:
      // Only rotation uses all three axes; the other properties have two components, and there any
      // axis but X means Y.
      return _rect->GetTransform().EulerAngles()[static_cast<int>(axis)];
    case Type::Anchor:
      return _rect->anchorMin[i];
    case Type::Offset:
      return _rect->OffsetMin()[i];
    case Type::Pivot:
    default:
      return _rect->pivot[i];
  }
}

void Pivot::Write(float value) {
  int i = axis == Axis::X ? 0 : 1;
  switch (type) {
    case Type::Rotation: {
      Vec3 euler = _rect->GetTransform().EulerAngles();
      euler[static_cast<int>(axis)] = value;
      _rect->GetTransform().SetEulerAngles(euler);
      break;
    }
    case Type::Anchor:
      _rect->anchorMin[i] = value;
      _rect->anchorMax[i] = value + _maxMinusMin;
      break;
    case Type::Offset: {
      Vec2 min = _rect->OffsetMin(), max = _rect->OffsetMax();
      min[i] = value;
      max[i] = value + _maxMinusMin;
      _rect->SetOffsetMin(min);
      _rect->SetOffsetMax(max);
      break;
    }
    case Type::Pivot:
      _rect->pivot[i] = value;
      break;
  }
}

void Pivot::Frame() {
  if (!_dest) return;
  float current = Current();
  float target = *_dest;
  // Angles too move as plain numbers: from 350 to 10 degrees the panel turns back through 180.
  if (std::fabs(target - current) <= 0.001f) {
    _dest.reset();
    return;
  }
  // At speed 10 a frame of 0.02 s closes a fifth of the gap, so 0 to 1 goes 0.2, then 0.36. The
  // cap at 1 makes a frame longer than 0.1 s land on the target instead of passing it.
  float t = std::fmin(1.0f, Time::UnscaledDelta() * speed);
  Write(current + (target - current) * t);
}

void Pivot::Describe(tamsel::Type<Pivot>& type) {
  type.Field("inactiveValue", &Pivot::inactiveValue)
      .Field("activeValue", &Pivot::activeValue)
      .Field("speed", &Pivot::speed)
      .Field("type", &Pivot::type)
      .Field("axis", &Pivot::axis)
      .Method("SetActive", &Pivot::SetActive)
      .Method("ActivationChanged", &Pivot::ActivationChanged);
}

void InnerScaler::FirstFrame() {
  UpdateScale();
  _watches.Add(Settings::Scale().onChange.Add([this] { UpdateScale(); }));
  _watches.Add(Settings::Zoom().onChange.Add([this] { UpdateScale(); }));
}

void InnerScaler::UpdateScale() {
  float s = Settings::EffectiveScale() * (_scaleWithZoom ? Settings::ZoomRatio() : 1);
  RectTransform& rect = OwnRect(*this);
  rect.GetTransform().SetLocalScale(Vec3(s));
  // Widens the anchors by what the scale takes away: at s = 0.5, k is 0.5 and the anchors run from
  // -0.5 to 1.5, twice the parent, which scales back to its size. At s = 2, k is -0.25 and they
  // run from 0.25 to 0.75.
  float k = (1 - s) * 0.5f / s;
  rect.anchorMin = Vec2(-k);
  rect.anchorMax = Vec2(1 + k);
}

void InnerScaler::Describe(Type<InnerScaler>& type) {
  type.Field("_scaleWithZoom", &InnerScaler::_scaleWithZoom)
      .Method("UpdateScale", &InnerScaler::UpdateScale);
}

void LayoutMatchHeight::Frame() {
  if (_layout && target) _layout->preferredHeight = target->sizeDelta.y;
}

void LayoutMatchHeight::Describe(Type<LayoutMatchHeight>& type) {
  type.Field("target", &LayoutMatchHeight::target);
}

void FitToParent::LateFrame() {
  RectTransform& rect = OwnRect(*this);
  Object* parent = GetObject().Parent();
  auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  if (!parentRect || rect.sizeDelta.x <= 0 || rect.sizeDelta.y <= 0) return;
  Vec2 room = parentRect->Rect().size - Vec2(2 * margin);
  // The tighter side decides: a 1000 x 500 window in a 424 x 600 parent with margin 12 has 400 x
  // 576 of room, giving ratios 0.4 and 1.152, so the scale is 0.4.
  float s = std::min({1.0f, room.x / rect.sizeDelta.x, room.y / rect.sizeDelta.y});
  // The floor keeps the scale positive when the parent is smaller than its two margins and the
  // room is zero or less.
  rect.GetTransform().SetLocalScale(Vec3(std::max(s, 0.01f)));
}

void FitToParent::Describe(Type<FitToParent>& type) { type.Field("margin", &FitToParent::margin); }

void UprightPlacement::FirstFrame() {
  RectTransform& rect = OwnRect(*this);
  // The panel's own place has to be saved before Apply, which may overwrite it with the upright
  // one at once.
  _wide = Place{rect.anchorMin,        rect.anchorMax, rect.pivot,
                rect.anchoredPosition, rect.sizeDelta, rect.GetTransform().LocalScale().x};
  Apply();
}

void UprightPlacement::Apply() {
  if (!Host::Exists()) return;
  Vec2 screen = Host::Get().ScreenSize();
  bool upright = screen.y > screen.x;
  // Empty before the first call, which therefore differs from either value and always places the
  // panel. After that only a turn of the screen writes, so changes by other code last until then.
  // A square screen counts as wide.
  if (_upright == upright) return;
  _upright = upright;
  const Place tall{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale};
  const Place& place = upright ? tall : _wide;
  RectTransform& rect = OwnRect(*this);
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.anchoredPosition;
  rect.sizeDelta = place.sizeDelta;
  if (scale != 1 || _wide.scale != 1) rect.GetTransform().SetLocalScale(Vec3(place.scale));
}

void UprightPlacement::Describe(Type<UprightPlacement>& type) {
  type.Field("anchorMin", &UprightPlacement::anchorMin)
      .Field("anchorMax", &UprightPlacement::anchorMax)
      .Field("pivot", &UprightPlacement::pivot)
      .Field("anchoredPosition", &UprightPlacement::anchoredPosition)
      .Field("sizeDelta", &UprightPlacement::sizeDelta)
      .Field("scale", &UprightPlacement::scale);
}

void KeepOnScreen::LateFrame() {
  if (!Host::Exists()) return;
  RectTransform& rect = OwnRect(*this);
  // A position that differs from the last one written was set by other code and becomes the new
  // base; on the first frame there is none written, so the base is always filled before use.
  if (!_written || rect.anchoredPosition != *_written) _base = rect.anchoredPosition;
  // The last layout placed the rectangle with the last shift; take that shift away first.
  std::array<Vec3, 4> corners = rect.WorldCorners();
  Vec2 low(corners[0]), high(corners[2]);
  Vec2 size = rect.Rect().size;
  if (size.x <= 0 || size.y <= 0) return;
  // Screen pixels per unit of the rectangle: corners and screen are measured in pixels, the margin
  // and the anchored position in units.
  Vec2 perUnit = (high - low) / size;
  Vec2 lastShift = (rect.anchoredPosition - *_base) * perUnit;
  low -= lastShift;
  high -= lastShift;
  Vec2 screen = Host::Get().ScreenSize();
  Vec2 room = Vec2(margin) * perUnit;
  Vec2 shift(0);
  for (int axis = 0; axis < 2; ++axis) {
    // On a 300 pixel axis with 8 pixels of room, a panel from 10 to 400 exceeds the 284 available
    // and shifts by -55, to -45 and 345, overhanging equally on both sides.
    if (high[axis] - low[axis] > screen[axis] - 2 * room[axis])
      shift[axis] = (screen[axis] - low[axis] - high[axis]) * 0.5f;  // too big: centre it
    else if (low[axis] < room[axis])
      shift[axis] = room[axis] - low[axis];
    else if (high[axis] > screen[axis] - room[axis])
      shift[axis] = screen[axis] - room[axis] - high[axis];
  }
  // Counted from the base, not from the current position, so shifts do not add up and the panel
  // returns to its base once it fits there.
  rect.anchoredPosition = *_base + shift / perUnit;
  _written = rect.anchoredPosition;
}

void KeepOnScreen::Describe(Type<KeepOnScreen>& type) {
  type.Field("margin", &KeepOnScreen::margin);
}

}  // namespace tamsel
