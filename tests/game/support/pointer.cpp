/*
 * Turns clicks, drags and moves into queued input events and runs frames so that the engine
 * consumes them. `Click` and `Drag` are built from `Press`, `MoveTo` and `Release`, which share
 * `_down` to know whether a finger is touching.
 */
#include "support/pointer.h"

#include "platform/core/error.h"
#include "platform/host/input.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"

namespace tamsel::testing {
namespace {

void QueueAt(InputEvent::Kind kind, Vec2 at, bool byFinger = false) {
  InputEvent event;
  event.kind = kind;
  event.position = at;
  event.byFinger = byFinger;
  if (kind == InputEvent::Kind::ButtonDown || kind == InputEvent::Kind::ButtonUp)
    event.button = Name("Fire1");
  Input::Queue(event);
}

}  // namespace

Vec2 Pointer::CentreOf(const Object& widget) {
  auto* rect = widget.GetComponent<RectTransform>();
  if (!rect) throw ArgumentError(widget.GetName() + " is not a widget");
  UiRect bounds = rect->WorldBounds();
  return bounds.min + bounds.size * 0.5f;
}

Vec2 Pointer::CentreOf(const std::string& path) {
  Object* object = Scene::Active().Find(path);
  if (!object) throw ArgumentError("no object at " + path);
  return CentreOf(*object);
}

Vec2 Pointer::ScreenOf(const Vec3& world) {
  Camera* camera = Camera::Main();
  if (!camera) throw InvalidOperationError("the scene has no camera");
  Vec3 screen = camera->WorldToScreenPoint(world);
  // The depth in `screen.z` is dropped, so the result alone does not tell whether the point is in
  // front of the camera.
  return Vec2(screen.x, screen.y);
}

void Pointer::MoveTo(Vec2 screen, int frames) {
  if (_device == Device::Mouse) {
    QueueAt(InputEvent::Kind::PointerMove, screen);
  } else if (_down) {
    QueueAt(InputEvent::Kind::TouchMove, screen);
    QueueAt(InputEvent::Kind::PointerMove, screen, true);
  }
  for (int i = 0; i < frames; ++i) _step();
}

void Pointer::Click(Vec2 screen) {
  Press(screen);
  Release(screen);
}

void Pointer::Drag(Vec2 from, Vec2 to, int steps) {
  Press(from);
  for (int i = 1; i <= steps; ++i) {
    // Counting from 1 to `steps` makes the last move land on `to`: with 8 steps the first covers
    // 1/8 of the way.
    MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  }
  Release(to);
}

void Pointer::Press(Vec2 at) {
  if (_device == Device::Mouse) {
    // A mouse press takes two frames, one to arrive and one for the button. A finger has no hover,
    // so its touch and button share one frame.
    MoveTo(at);
  } else {
    QueueAt(InputEvent::Kind::TouchDown, at);
  }
  QueueAt(InputEvent::Kind::ButtonDown, at);
  _down = true;
  _step();
}

void Pointer::Release(Vec2 at) {
  if (_device == Device::Finger) QueueAt(InputEvent::Kind::TouchUp, at);
  QueueAt(InputEvent::Kind::ButtonUp, at);
  _down = false;
  _step();
}

}  // namespace tamsel::testing
