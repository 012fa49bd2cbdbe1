#include "support/pointer.h"

#include "platform/core/error.h"
#include "platform/host/input.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"

namespace tamsel::testing {
namespace {

void QueuePointer(InputEvent::Kind kind, Vec2 at) {
  InputEvent event;
  event.kind = kind;
  event.position = at;
  if (kind != InputEvent::Kind::PointerMove) event.button = Name("Fire1");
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
  return Vec2(screen.x, screen.y);
}

void Pointer::MoveTo(Vec2 screen, int frames) {
  QueuePointer(InputEvent::Kind::PointerMove, screen);
  for (int i = 0; i < frames; ++i) _step();
}

void Pointer::Click(Vec2 screen) {
  MoveTo(screen);
  QueuePointer(InputEvent::Kind::ButtonDown, screen);
  _step();
  QueuePointer(InputEvent::Kind::ButtonUp, screen);
  _step();
}

void Pointer::Drag(Vec2 from, Vec2 to, int steps) {
  MoveTo(from);
  QueuePointer(InputEvent::Kind::ButtonDown, from);
  _step();
  for (int i = 1; i <= steps; ++i) {
    Vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
    QueuePointer(InputEvent::Kind::PointerMove, at);
    _step();
  }
  QueuePointer(InputEvent::Kind::ButtonUp, to);
  _step();
}

void Pointer::Press(Vec2 at) {
  MoveTo(at);
  QueuePointer(InputEvent::Kind::ButtonDown, at);
  _step();
}

void Pointer::Release(Vec2 at) {
  QueuePointer(InputEvent::Kind::ButtonUp, at);
  _step();
}

}  // namespace tamsel::testing
