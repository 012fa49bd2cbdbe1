/*
 * Each frame this boils the touches or the mouse down to one pointer, finds the topmost object
 * under it and sends hover, press, drag, release, click and scroll events, in that order. Targets
 * come from climbing the object tree to the first handler, and the press, click and drag handlers
 * found at the press are kept until the release. They are held as references and fetched again
 * before each delivery, because a handler may change the scene.
 */
#include "platform/ui/event_system.h"

#include "platform/core/error.h"
#include "platform/host/input.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"

namespace tamsel {
namespace {

const Name& Fire1() {
  static const Name name("Fire1");
  return name;
}

constexpr uint32_t DragHooks = Hook::BeginDrag | Hook::Drag | Hook::EndDrag;

bool HandlesHere(const Object& object, uint32_t hook) {
  for (const auto& component : object.Components()) {
    if (component->Handles(hook) && component->IsActiveAndEnabled() && !component->Destroying())
      return true;
  }
  return false;
}

// Walks up from `a` to the first object that is `b` or holds it, so the result may be `a` or `b`
// itself. Null when either is null or they share no root.
Object* CommonAncestor(Object* a, Object* b) {
  for (Object* x = a; x; x = x->Parent()) {
    if (b && (b == x || b->IsDescendantOf(*x))) return x;
  }
  return nullptr;
}

}  // namespace

Object* ClimbToHandler(Object* from, uint32_t hook) {
  for (Object* object = from; object; object = object->Parent()) {
    if (HandlesHere(*object, hook)) return object;
  }
  return nullptr;
}

EventSystem::EventSystem() {
  if (Engine::Exists()) {
    _onUnloaded =
        Engine::Get().GetScene().onUnloaded.Add([this] { dragThreshold = DefaultDragThreshold; });
  }
}

// The subscription captures `this`, so it ends with the system.
EventSystem::~EventSystem() { _onUnloaded.Dispose(); }

EventSystem* EventSystem::Find() {
  return Engine::Exists() ? Engine::Get().FindSystem<EventSystem>() : nullptr;
}

// Appends without clearing `out`. Widgets go in first, which is what puts them ahead of any
// collider, however near; they carry the screen point as their position and a distance of 0.
void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) {
  std::vector<WidgetHit> widgets;
  if (UiSystem* ui = UiSystem::Find()) ui->Raycast(screenPoint, widgets);
  for (const WidgetHit& hit : widgets) {
    out.push_back(RaycastResult{hit.object, hit.layer, hit.graphic, Vec3(screenPoint, 0), 0});
  }
  if (!_picker) return;
  _picks.clear();
  _picker->PickAll(screenPoint, _picks);
  for (const PickHit& pick : _picks) {
    if (Object* object = pick.object.Get()) {
      out.push_back(RaycastResult{object, object->Layer(), nullptr, pick.point, pick.distance});
    }
  }
}

// Leaves `world` as it was when nothing is hit, so the caller sets it beforehand.
Object* EventSystem::TopmostAt(Vec2 point, Vec3& world) {
  _results.clear();
  RaycastAll(point, _results);
  if (_results.empty()) return nullptr;
  world = _results.front().worldPosition;
  return _results.front().object.Get();
}

void EventSystem::Deliver(Object* target, uint32_t hook, PointerEvent& event) {
  if (!target) return;
  event.target = target;
  // A handler may add or remove components; go by references taken before the first call.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : target->Components()) {
    if (component->Handles(hook)) receivers.emplace_back(component.get());
  }
  // The same event goes to each receiver in turn, so what one handler writes into it the next one
  // sees. State is checked again before each call because an earlier handler may have disabled or
  // destroyed this component.
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled() || c->Destroying()) continue;
    Guarded(
        [&] {
          switch (hook) {
            case Hook::PointerEnter:
              c->PointerEnter(event);
              break;
            case Hook::PointerExit:
              c->PointerExit(event);
              break;
            case Hook::PointerDown:
              c->PointerDown(event);
              break;
            case Hook::PointerUp:
              c->PointerUp(event);
              break;
            case Hook::PointerClick:
              c->PointerClick(event);
              break;
            case Hook::BeginDrag:
              c->BeginDrag(event);
              break;
            case Hook::Drag:
              c->Drag(event);
              break;
            case Hook::EndDrag:
              c->EndDrag(event);
              break;
            case Hook::Scroll:
              c->Scroll(event);
              break;
            default:
              break;
          }
        },
        [&] { return c->Path() + " pointer event"; });
  }
}

void EventSystem::Hover(Object* now, PointerEvent& base) {
  Object* before = _hovered.Get();
  if (before == now) return;
  // Set before any event goes out, so that a handler asking for `Hovered()` gets the new object.
  _hovered = now;
  // Objects that hold both the old and the new target hear nothing: the pointer is still over them.
  Object* common = CommonAncestor(before, now);
  // Exits run from the old object outwards, then enters from the new object outwards. Moving from
  // C in A/B/C to D in A/D exits C and B and enters D, while A hears nothing. Each object gets a
  // fresh copy of the event.
  for (Object* o = before; o && o != common; o = o->Parent()) {
    PointerEvent event = base;
    Deliver(o, Hook::PointerExit, event);
  }
  for (Object* o = now; o && o != common; o = o->Parent()) {
    PointerEvent event = base;
    Deliver(o, Hook::PointerEnter, event);
  }
}

void EventSystem::Input() {
  const auto& touches = tamsel::Input::Touches();
  bool down, up, held, active;
  Vec2 position;
  if (!touches.empty()) {
    const Touch& touch = touches.front();
    _pointerId = touch.id;
    position = touch.position;
    down = touch.phase == TouchPhase::Began;
    up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    held = !up;
    active = true;
  } else {
    // Mouse events carry -1, which also keeps the finger-lifted rule at the end of this method
    // from applying to them.
    _pointerId = -1;
    position = tamsel::Input::PointerPosition();
    down = tamsel::Input::GetButtonDown(Fire1());
    up = tamsel::Input::GetButtonUp(Fire1());
    held = tamsel::Input::GetButton(Fire1());
    // Once a finger has lifted, the pointer is nowhere until the mouse moves or presses again.
    if (tamsel::Input::MouseMoved() || down) _fingerLifted = false;
    active = !_fingerLifted && (tamsel::Input::MousePresent() || down || up || held);
  }
  // An inactive pointer still goes on while something is pressed or hovered, so that the exit
  // events below are sent.
  if (!active && !_pressed && !_hovered) return;

  PointerEvent base;
  base.pointerId = _pointerId;
  base.position = position;
  base.delta = position - _lastPosition;
  // The current position on the frame of the press, the stored one while held, and the current one
  // again when nothing is pressed.
  base.pressPosition = _pressed || down ? (down ? position : _pressPosition) : position;
  Vec3 world(0);
  // With no active pointer the hit is null, and `Hover` then exits whatever was under it.
  Object* hit = active ? TopmostAt(position, world) : nullptr;
  base.hit = hit;
  base.worldPosition = world;
  _lastPosition = position;

  Hover(hit, base);

  if (down) {
    _pressed = true;
    _dragging = false;
    _pressPosition = position;
    // All three are chosen now and kept, so a drag goes on reaching its handler after the pointer
    // has left it. They may be three different objects, as each hook climbs on its own.
    _downHandler = ClimbToHandler(hit, Hook::PointerDown);
    _clickHandler = ClimbToHandler(hit, Hook::PointerClick);
    _dragHandler = ClimbToHandler(hit, DragHooks);
    PointerEvent event = base;
    Deliver(_downHandler.Get(), Hook::PointerDown, event);
  }

  // The frame of the press never starts a drag, but the frame of the release can, and then begins
  // and ends it at once. With the threshold at 10, a press at (100, 100) and a move to (106, 108)
  // is exactly 10 pixels and starts one.
  if (_pressed && !down) {
    bool moved = base.delta != Vec2(0);
    if (!_dragging && glm::length(position - _pressPosition) >= dragThreshold) {
      _dragging = true;
      PointerEvent event = base;
      event.dragging = true;
      Deliver(_dragHandler.Get(), Hook::BeginDrag, event);
      // The first `Drag` follows `BeginDrag` in the same frame; after that a still pointer sends
      // none.
      moved = true;
    }
    if (_dragging && moved) {
      PointerEvent event = base;
      event.dragging = true;
      Deliver(_dragHandler.Get(), Hook::Drag, event);
    }
  }

  if (up && _pressed) {
    // Cleared before the events, so handlers see `Pressed()` as false, while `_dragging` stays set
    // until `EndDrag` has been delivered.
    _pressed = false;
    PointerEvent event = base;
    event.dragging = _dragging;
    Deliver(_downHandler.Get(), Hook::PointerUp, event);
    // A click needs the release to climb to the same handler as the press. Sliding from a button's
    // label to its icon still clicks when the button is the handler of both.
    if (!_dragging && _clickHandler &&
        ClimbToHandler(hit, Hook::PointerClick) == _clickHandler.Get()) {
      PointerEvent click = base;
      Deliver(_clickHandler.Get(), Hook::PointerClick, click);
    }
    if (_dragging) {
      PointerEvent end = base;
      end.dragging = true;
      Deliver(_dragHandler.Get(), Hook::EndDrag, end);
    }
    _dragging = false;
    _downHandler = _clickHandler = _dragHandler = nullptr;
  }
  // A lifted finger stays over what it lifted on for the rest of this frame, so that what reads
  // the hover in the frame's updates still finds the drop target; it leaves at the start of the
  // next frame.
  if (_pointerId >= 0 && up) _fingerLifted = true;

  Vec2 wheel = tamsel::Input::Wheel();
  // Scrolling goes by what is under the pointer now, whether or not something is pressed.
  if (wheel != Vec2(0) && hit) {
    PointerEvent event = base;
    event.scroll = wheel;
    Deliver(ClimbToHandler(hit, Hook::Scroll), Hook::Scroll, event);
  }
}

}  // namespace tamsel
