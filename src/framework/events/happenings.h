#pragma once

#include "framework/events/event.h"
#include "platform/data/type.h"

namespace tamsel {

class Button;

/// Pulses `Context(self, self)` when the object's widget or collider is clicked (`Down` false) or
/// pressed (`Down` true), unless the object's button is not interactable. Inert before its first
/// frame.
template <bool Down>
class EPointer : public Event {
 public:
  DV<bool> condition;

  void PointerClick(PointerEvent& event) override {
    if (!Down) Pointed();
  }
  void PointerDown(PointerEvent& event) override {
    if (Down) Pointed();
  }

 protected:
  void EventCreated() override;
  void EventFirstFrame() override;

 private:
  void Pointed();

  ContextPtr _ctx;
  Ref<Button> _button;
};

class EOnPointerClick final : public EPointer<false> {
 public:
  static void Describe(Type<EOnPointerClick>& type);
};
class EOnPointerDown final : public EPointer<true> {
 public:
  static void Describe(Type<EOnPointerDown>& type);
};

/// Pulses `Context(self, other's member)` with "otherIsTrigger" for every contact that begins
/// (`Enter`) or ends with the object's trigger volume. Contacts of colliders without a member
/// pulse too, with no destination, when `triggerFromNonHms` is set.
template <bool Enter>
class EContact : public Event {
 public:
  DV<bool> condition;
  bool triggerFromNonHms = false;

  void ContactEnter(Collider& other) override {
    if (Enter) Contacted(other);
  }
  void ContactExit(Collider& other) override {
    if (!Enter) Contacted(other);
  }

 private:
  void Contacted(Collider& other);
};

class EOnTriggerEnter final : public EContact<true> {
 public:
  static void Describe(Type<EOnTriggerEnter>& type);
};
/// Finds the leaving member by the first host above the collider, past any cut, so that a member
/// is found even where entering found none.
class EOnTriggerExit final : public EContact<false> {
 public:
  static void Describe(Type<EOnTriggerExit>& type);
};

/// Pulses `Context(self, self)` as the component is disabled, while its trigger still listens.
class EOnDisable : public Event {
 public:
  DV<bool> condition;
  static void Describe(Type<EOnDisable>& type);

 protected:
  void EventDisabled() override;

 private:
  ContextPtr _ctx;
};

/// Publishes `Context(self, self)` once as its object goes down while it is enabled, and then
/// holds it, so that the trigger beside it, which stops listening a frame late, still fires. A
/// member destroyed by code while the object stays, or an object destroyed after the event was
/// disabled in an earlier moment of game time, spends it without a publication.
class EOnDestroy : public Event {
 public:
  DV<bool> condition;
  static void Describe(Type<EOnDestroy>& type);

  void Destroyed() override { HandleDestroy(); }
  void HandleDestroy();

 protected:
  void EventEnabled() override;
  void EventFirstFrame() override;
  void EventDisabled() override;

 private:
  ContextPtr _ctx;
  float _disabledAt = 0;
  bool _destroyed = false;
  Disposable _memberWatch;
};

}  // namespace tamsel
