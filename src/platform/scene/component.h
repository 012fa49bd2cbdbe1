#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/disposable.h"
#include "platform/scene/pointer.h"
#include "platform/scene/ref.h"
#include "platform/scene/schedule.h"

namespace tamsel {

class Object;
class Transform;
class Collider;
class UiComponent;

/// The hooks a component can have. A component is only called for the hooks its class overrides.
namespace Hook {
enum : uint32_t {
  Frame = 1u << 0,
  LateFrame = 1u << 1,
  FirstFrame = 1u << 2,
  Contact = 1u << 3,
  ChildrenChanged = 1u << 4,
  PointerEnter = 1u << 5,
  PointerExit = 1u << 6,
  PointerDown = 1u << 7,
  PointerUp = 1u << 8,
  PointerClick = 1u << 9,
  BeginDrag = 1u << 10,
  Drag = 1u << 11,
  EndDrag = 1u << 12,
  Scroll = 1u << 13,
};
}

/// Behaviour attached to an object. The engine calls the hooks below (all public so that the
/// engine can tell which ones a class overrides); nothing else should.
///
/// Life: `Created` once, when the object is first active; `Enabled`/`Disabled` as the component and
/// its object turn on and off; `FirstFrame` once, before the first `Frame` or contact, never inside
/// the call that created the component; `Destroyed` at the end of the frame that destroyed it.
class Component : public SceneEntity {
 public:
  /// Lower runs earlier, in creation and in every frame.
  static constexpr int ExecutionOrder = 0;

  ~Component() override = default;

  Object& GetObject() const { return *_object; }
  Transform& GetTransform() const;
  /// "Root/Child (TypeName)", for reports.
  std::string Path() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool WasCreated() const { return _created; }
  bool Destroying() const { return _destroying; }
  /// Whether `FirstFrame` is still to come; contacts wait for it.
  bool AwaitsFirstFrame() const { return _firstFramePending; }
  /// Marks the component for destruction at the end of the frame.
  void Destroy();

  /// Runs a routine that belongs to this component: it ends when the object is deactivated or
  /// destroyed. The first step runs at once.
  void StartRoutine(RoutineStep routine);
  void StopRoutines() { _routines.Dispose(); }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  virtual void Created() {}
  virtual void Enabled() {}
  virtual void FirstFrame() {}
  virtual void Frame() {}
  virtual void LateFrame() {}
  virtual void Disabled() {}
  virtual void Destroyed() {}
  virtual void ChildrenChanged() {}
  virtual void ContactEnter(Collider& other) {}
  virtual void ContactExit(Collider& other) {}
  virtual void PointerEnter(PointerEvent& event) {}
  virtual void PointerExit(PointerEvent& event) {}
  virtual void PointerDown(PointerEvent& event) {}
  virtual void PointerUp(PointerEvent& event) {}
  virtual void PointerClick(PointerEvent& event) {}
  virtual void BeginDrag(PointerEvent& event) {}
  virtual void Drag(PointerEvent& event) {}
  virtual void EndDrag(PointerEvent& event) {}
  virtual void Scroll(PointerEvent& event) {}

  /// The widget-toolkit side of this component, found without a cast; null for any other kind.
  virtual UiComponent* AsWidget() { return nullptr; }

  uint32_t Hooks() const { return _hooks; }
  bool Handles(uint32_t hook) const { return (_hooks & hook) != 0; }
  int Order() const { return _order; }

 protected:
  Component() = default;
  /// Takes this component off the frame pass or puts it back, for a kind whose `Frame` has work
  /// only at times; back on, it runs in its usual place in the order.
  void WantFrames(bool want);

 private:
  friend class Object;
  friend class Scene;

  Object* _object = nullptr;
  DisposableBag _routines;
  uint32_t _hooks = 0;
  int _order = 0;
  uint64_t _sequence = 0;  // creation order, to break ties in execution order
  bool _enabled = true;
  bool _created = false;
  bool _enabledCalled = false;  // whether the last hook of the pair was Enabled
  bool _firstFrameDone = false;
  bool _firstFramePending = false;
  bool _destroying = false;
  bool _destroyedCalled = false;
  bool _awaitingBuild = false;
};

template <class T>
constexpr uint32_t HooksOf() {
#define TAMSEL_HOOK(method, bit) \
  if constexpr (!std::is_same_v<decltype(&T::method), decltype(&Component::method)>) hooks |= (bit);
  uint32_t hooks = 0;
  TAMSEL_HOOK(Frame, Hook::Frame)
  TAMSEL_HOOK(LateFrame, Hook::LateFrame)
  TAMSEL_HOOK(FirstFrame, Hook::FirstFrame)
  TAMSEL_HOOK(ContactEnter, Hook::Contact)
  TAMSEL_HOOK(ContactExit, Hook::Contact)
  TAMSEL_HOOK(ChildrenChanged, Hook::ChildrenChanged)
  TAMSEL_HOOK(PointerEnter, Hook::PointerEnter)
  TAMSEL_HOOK(PointerExit, Hook::PointerExit)
  TAMSEL_HOOK(PointerDown, Hook::PointerDown)
  TAMSEL_HOOK(PointerUp, Hook::PointerUp)
  TAMSEL_HOOK(PointerClick, Hook::PointerClick)
  TAMSEL_HOOK(BeginDrag, Hook::BeginDrag)
  TAMSEL_HOOK(Drag, Hook::Drag)
  TAMSEL_HOOK(EndDrag, Hook::EndDrag)
  TAMSEL_HOOK(Scroll, Hook::Scroll)
#undef TAMSEL_HOOK
  return hooks;
}

}  // namespace tamsel
