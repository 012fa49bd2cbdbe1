/*
 * Turns pointer input, trigger contacts, disabling and destruction into contexts written through
 * the base event. Pointer and contact callbacks funnel into one template method each, with the
 * variant chosen by a compile-time flag. The disable event pulses before the base step closes the
 * watch, while the destroy event skips that step and uses the time of disabling to decide whether
 * to publish.
 */
#include "framework/events/happenings.h"

#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"

namespace tamsel {

template <bool Down>
void EPointer<Down>::EventCreated() {
  Event::EventCreated();
  _button = GetObject().template GetComponent<Button>();
}

template <bool Down>
void EPointer<Down>::EventFirstFrame() {
  Event::EventFirstFrame();
  _ctx = Context::Make(self, self);
}

template <bool Down>
void EPointer<Down>::Pointed() {
  // An object without a button passes this check.
  if (Button* button = _button.Get(); button && !button->interactable) return;
  if (!_ctx) return;
  Pulse(_ctx, condition);
}

// The members are defined in this source file, so both variants are instantiated here for other
// files to link against.
template class EPointer<false>;
template class EPointer<true>;

template <bool Enter>
void EContact<Enter>::Contacted(Collider& other) {
  MemberPtr member;
  if (Enter) {
    member = Extensions::GetHM(&other.GetObject());
  } else if (HMBehaviour* host = other.GetObject().template GetComponentInParent<HMBehaviour>()) {
    member = host->hm_Unsafe;
  }
  if (!member && !triggerFromNonHms) return;
  static const Name otherIsTrigger("otherIsTrigger");
  ContextPtr context = Context::Make(self, member);
  // Set before the pulse, because the condition is evaluated on this context and may read it.
  context->Data().Set(otherIsTrigger, Any(other.isTrigger));
  Pulse(context, condition);
}

template class EContact<true>;
template class EContact<false>;

void EOnDisable::EventDisabled() {
  // Made on demand, since disabling can come before any first frame.
  if (!_ctx) _ctx = Context::Make(self, self);
  Pulse(_ctx, condition);  // the base watch is still open, so the trigger hears it
  Event::EventDisabled();
}

void EOnDestroy::EventEnabled() {
  Event::EventEnabled();
  // The watch outlives disabling, so enabling again must not add a second one.
  if (self && !_memberWatch) _memberWatch = self->OnDestroying.Add([this] { HandleDestroy(); });
}

void EOnDestroy::EventFirstFrame() {
  _ctx = Context::Make(self, self);
  Event::EventFirstFrame();
}

void EOnDestroy::EventDisabled() {
  // The base step is left out: the watch stays open for a publication while going down.
  _disabledAt = static_cast<float>(Time::Now());
  if (Destroying()) HandleDestroy();
}

void EOnDestroy::HandleDestroy() {
  if (_destroyed) return;
  // The member's signal, the disabling step and `Destroyed` all lead here; setting the flag first
  // lets only one of them go on.
  _destroyed = true;
  _memberWatch.Dispose();
  if (!Destroying()) return;  // the member went by code; the object stays
  // Disabled at 12.0 and destroyed at 12.0 goes on to publish; disabled at 12.0 and destroyed at
  // 15.0 stops here.
  if (!Approximately(static_cast<float>(Time::Now()), _disabledAt)) return;
  if (!_ctx || !Passes(condition, _ctx)) return;
  std::shared_ptr<ReactiveValue<ContextPtr>> value = Context();
  // No null follows, unlike in a pulse, so the context stays held after the base watch is closed.
  value->SetAndForce(_ctx);
  toDispose.Dispose();
}

void EOnPointerClick::Describe(Type<EOnPointerClick>& type) {
  type.Base<Event>().Field("condition", &EOnPointerClick::condition);
}
void EOnPointerDown::Describe(Type<EOnPointerDown>& type) {
  type.Base<Event>().Field("condition", &EOnPointerDown::condition);
}
void EOnTriggerEnter::Describe(Type<EOnTriggerEnter>& type) {
  type.Base<Event>()
      .Field("condition", &EOnTriggerEnter::condition)
      .Field("triggerFromNonHms", &EOnTriggerEnter::triggerFromNonHms);
}
void EOnTriggerExit::Describe(Type<EOnTriggerExit>& type) {
  type.Base<Event>()
      .Field("condition", &EOnTriggerExit::condition)
      .Field("triggerFromNonHms", &EOnTriggerExit::triggerFromNonHms);
}
void EOnDisable::Describe(Type<EOnDisable>& type) {
  type.Base<Event>().Field("condition", &EOnDisable::condition);
}
void EOnDestroy::Describe(Type<EOnDestroy>& type) {
  type.Base<Event>().Field("condition", &EOnDestroy::condition);
}

}  // namespace tamsel
