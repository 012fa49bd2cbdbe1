/*
 * Supplies what the change events differ in: which member is watched and which reactive value is
 * taken from it. For the value events the EValueChanged template drives the order: Watched, then
 * Take, then a subscription at each enabling. EResourceChanged holds no value and subscribes to
 * the notices of OChangeResource instead.
 */
#include "framework/events/change_events.h"

#include "framework/outcomes/change_resource.h"
#include "platform/core/error.h"

namespace tamsel {

MemberPtr WatchedMember(const MemberPtr& self, const Ref<HMBehaviour>& host,
                        const DV<MemberPtr>& member) {
  // A dynamic field that is set decides alone: when it yields null, null is returned, and neither
  // the host nor self is tried.
  if (member) return member->Get(Context::Make(self, self));
  if (HMBehaviour* behaviour = host.Get(); behaviour && behaviour->hm_Unsafe) {
    return behaviour->hm_Unsafe;
  }
  return self;
}

// The template stores the result of Watched unchecked, so a Take that reads from _hm passes it
// through here before dereferencing it.
template <class T>
MemberPtr EValueChanged<T>::Require(const MemberPtr& member) const {
  if (!member) throw InvalidOperationError(Path() + ": there is no member to watch.");
  return member;
}

template <class Holder, class U>
Holder Keep(Share<U> taken, Disposable& share) {
  // Copied before the share is moved from on the next line, which may leave `taken` empty.
  Holder holder = taken.obj;
  share = std::move(taken).ToDisposable();
  return holder;
}

EDVChanged::EDVChanged() : EValueChanged<Any>(Name("dvValue")) {}

EDVChanged::Holder EDVChanged::Take(const ContextPtr& context, Disposable& share) {
  if (!value) throw ArgumentMissingError(Path() + ": value is required.");
  return Keep<Holder>(value->GetReactive(context), share);
}

EIVChanged::EIVChanged() : EValueChanged<float>(Name("ivValue")) {}

EIVChanged::Holder EIVChanged::Take(const ContextPtr& context, Disposable& share) {
  // Resolved once, when the value is taken: categories that resolve differently later do not move
  // the subscription.
  CategorySetPtr categories = ValueOr(categories_DUnsafe, categories_Unsafe, context);
  return Keep<Holder>(Require(_hm)->Ivs().GetReactive(key_Unsafe, categories, resource_Unsafe),
                      share);
}

EMetaChanged::EMetaChanged() : EValueChanged<Any>(Name("metaValue")) {}

EMetaChanged::Holder EMetaChanged::Take(const ContextPtr&, Disposable& share) {
  return Keep<Holder>(Require(_hm)->Meta().Get(key_Unsafe), share);
}

EResourceChangedSimple::EResourceChangedSimple() : EValueChanged<float>(Name("resourceValue")) {}

EResourceChangedSimple::Holder EResourceChangedSimple::Take(const ContextPtr&, Disposable& share) {
  return Keep<Holder>(Require(_hm)->Resources().Get(key_Unsafe), share);
}

void EResourceChanged::EventFirstFrame() {
  _hm = WatchedMember(self, hmBehaviour_Unsafe, hm_DUnsafe);
  if (!_hm) throw InvalidOperationError(Path() + ": there is no member to watch.");
  // Must be set before the call below, since EventEnabled returns early without it and nothing
  // would be subscribed.
  started = true;
  EventEnabled();
}

void EResourceChanged::EventEnabled() {
  Event::EventEnabled();
  // Before the first frame _hm is not chosen yet; EventFirstFrame calls this again once it is.
  if (!started) return;
  // Notices that come while disabled are not made up for: with a condition that holds, two
  // notices, a disabling, a third notice and an enabling give two pulses.
  _disp = OChangeResource::SubscribeCallback(
      key_Unsafe, _hm, [this](const ContextPtr& notice) { Pulse(notice, condition); });
}

void EResourceChanged::EventDisabled() {
  _disp.Dispose();
  Event::EventDisabled();
}

// The base named is Event, not EValueChanged, so `condition`, which the template declares, is
// listed here and in each Describe below.
void EDVChanged::Describe(Type<EDVChanged>& type) {
  type.Base<Event>()
      .Field("dest_Unsafe", &EDVChanged::dest_Unsafe)
      .Field("dest_DUnsafe", &EDVChanged::dest_DUnsafe)
      .Field("value", &EDVChanged::value)
      .Field("condition", &EDVChanged::condition);
}

void EIVChanged::Describe(Type<EIVChanged>& type) {
  type.Base<Event>()
      .Field("hmBehaviour_Unsafe", &EIVChanged::hmBehaviour_Unsafe)
      .Field("hm_DUnsafe", &EIVChanged::hm_DUnsafe)
      .Field("key_Unsafe", &EIVChanged::key_Unsafe)
      .Field("resource_Unsafe", &EIVChanged::resource_Unsafe)
      .Field("categories_Unsafe", &EIVChanged::categories_Unsafe)
      .Field("categories_DUnsafe", &EIVChanged::categories_DUnsafe)
      .Field("condition", &EIVChanged::condition);
}

void EMetaChanged::Describe(Type<EMetaChanged>& type) {
  type.Base<Event>()
      .Field("hmBehaviour_Unsafe", &EMetaChanged::hmBehaviour_Unsafe)
      .Field("hm_DUnsafe", &EMetaChanged::hm_DUnsafe)
      .Field("key_Unsafe", &EMetaChanged::key_Unsafe)
      .Field("condition", &EMetaChanged::condition);
}

void EResourceChangedSimple::Describe(Type<EResourceChangedSimple>& type) {
  type.Base<Event>()
      .Field("hmBehaviour_Unsafe", &EResourceChangedSimple::hmBehaviour_Unsafe)
      .Field("hm_DUnsafe", &EResourceChangedSimple::hm_DUnsafe)
      .Field("key_Unsafe", &EResourceChangedSimple::key_Unsafe)
      .Field("condition", &EResourceChangedSimple::condition);
}

void EResourceChanged::Describe(Type<EResourceChanged>& type) {
  type.Base<Event>()
      .Field("hmBehaviour_Unsafe", &EResourceChanged::hmBehaviour_Unsafe)
      .Field("hm_DUnsafe", &EResourceChanged::hm_DUnsafe)
      .Field("key_Unsafe", &EResourceChanged::key_Unsafe)
      .Field("condition", &EResourceChanged::condition);
}

// Require is defined in this file, not in the header, so each value type in use needs its
// instantiation here; an event over another type would fail to link without one.
template class EValueChanged<Any>;
template class EValueChanged<float>;

}  // namespace tamsel
