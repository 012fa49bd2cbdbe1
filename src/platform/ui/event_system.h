#pragma once

#include <vector>

#include "platform/core/disposable.h"
#include "platform/scene/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_picker.h"

namespace tamsel {

/// Something under a screen point: a widget or, after every widget, a collider.
struct RaycastResult {
  Ref<Object> object;
  int layer = 0;
  Ref<Graphic> widget;  // none for a collider
  Vec3 worldPosition{0, 0, 0};
  float distance = 0;
};

/// Turns the pointer (the mouse, or the first touch) into pointer events, in the input phase after
/// the input system. An event goes to the topmost widget under the pointer, else to the nearest
/// pickable collider, and climbs from there to the first object whose components handle it. Add it
/// after the `InputSystem`; it uses the `UiSystem` when there is one.
class EventSystem final : public EngineSystem {
 public:
  static constexpr float DefaultDragThreshold = 10;
  /// Pixels the pointer must move from the press before a drag starts; a drag cancels the click.
  /// A scene may change it for itself (to widen it on a dense screen, say); it is back at the
  /// default when the scene unloads, so that the next scene starts from the same value.
  float dragThreshold = DefaultDragThreshold;

  EventSystem();
  ~EventSystem() override;

  void Input() override;

  /// Sets where colliders are found; it must outlive this system or be cleared with null.
  void SetPicker(PointerPicker* picker) { _picker = picker; }
  /// Everything under `screenPoint`, topmost first: widgets, then colliders nearest first.
  void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out);

  Object* Hovered() const { return _hovered.Get(); }
  bool Pressed() const { return _pressed; }
  bool Dragging() const { return _dragging; }

  static EventSystem* Find();

 private:
  Object* TopmostAt(Vec2 point, Vec3& world);
  void Hover(Object* now, PointerEvent& base);
  void Deliver(Object* target, uint32_t hook, PointerEvent& event);

  PointerPicker* _picker = nullptr;
  Disposable _onUnloaded;
  std::vector<RaycastResult> _results;
  std::vector<PickHit> _picks;
  Ref<Object> _hovered;
  Ref<Object> _downHandler, _clickHandler, _dragHandler;
  Vec2 _pressPosition{0, 0}, _lastPosition{0, 0};
  int _pointerId = -1;
  bool _pressed = false, _dragging = false;
  // The last press was a finger's and it has lifted: nothing is under the pointer any more.
  bool _fingerLifted = false;
};

/// The first object from `from` upwards with an active, enabled component that handles `hook`.
Object* ClimbToHandler(Object* from, uint32_t hook);

}  // namespace tamsel
