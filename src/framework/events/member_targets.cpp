/*
 * Keeps a level context on a member: the event's own, or one read from a meta key of a watched
 * member. Both make the context first, then let an optional condition on it switch between holding
 * that context and null. Reactive shares are kept in disposables beside the subscriptions that
 * read them. The first event's watch lasts from creation to destruction; the second's stops at
 * disabling and is rebuilt at enabling.
 */
#include "framework/events/member_targets.h"

#include "framework/events/change_events.h"
#include "framework/extensions.h"
#include "platform/core/error.h"

namespace tamsel {

void EHMSelf::EventCreated() {
  // Sets `self`, which the context below needs.
  Event::EventCreated();
  ContextPtr context = Context::Make(self, self);
  if (!condition_Propunsafe) {
    HoldAndForce(context);
    return;
  }
  _disp = DisposableBag();
  ReactiveShare<bool> share = condition_Propunsafe->GetReactive(context);
  std::shared_ptr<const ReadOnlyReactive<bool>> holds = share.obj;
  _disp.Add(std::move(share).ToDisposable());
  _disp.Add(Extensions::SubscribeAndDo(
      *holds, [this, context](const bool& value) { Hold(value ? context : nullptr); }));
}

void EHMFromMeta::EventFirstFrame() {
  MemberPtr watched = WatchedMember(self, hmBehaviour_Unsafe, hm_DUnsafe);
  if (!watched) throw InvalidOperationError(Path() + ": there is no member to watch.");
  Share<AnyValue> share = watched->Meta().Get(key_Unsafe);
  _prop = share.obj;
  _meta = std::move(share).ToDisposable();
  // The base first-frame step is replaced, not called: `_prop` must be in place before the
  // enabling step runs.
  started = true;
  EventEnabled();
}

void EHMFromMeta::EventEnabled() {
  Event::EventEnabled();
  if (!started || !_prop) return;
  _metaDisp = Extensions::SubscribeAndDo(*_prop, [this](const Any& value) { MetaChanged(value); });
}

void EHMFromMeta::MetaChanged(const Any& value) {
  // The old target's condition must go first, or it could still write its context over the new
  // one.
  _condDisp.Dispose();
  MemberPtr target = value.Or<MemberPtr>(nullptr);
  if (!target) {
    Hold(nullptr);
    return;
  }
  ContextPtr context = Context::Make(self, target);
  if (!condition_Propunsafe) {
    HoldAndForce(context);
    return;
  }
  ReactiveShare<bool> share = condition_Propunsafe->GetReactive(context);
  std::shared_ptr<const ReadOnlyReactive<bool>> holds = share.obj;
  _condDisp.Add(std::move(share).ToDisposable());
  _condDisp.Add(Extensions::SubscribeAndDo(*holds, [this, context](const bool& value) {
    if (value) {
      HoldAndForce(context);
    } else {
      Hold(nullptr);
    }
  }));
}

void EHMFromMeta::EventDisabled() {
  _metaDisp.Dispose();
  _condDisp.Dispose();
  Event::EventDisabled();
}

void EHMFromMeta::Destroyed() {
  _metaDisp.Dispose();
  _condDisp.Dispose();
  // Released only here, since `_prop` is subscribed to again when the event is enabled after a
  // pause.
  _meta.Dispose();
}

void EHMSelf::Describe(Type<EHMSelf>& type) {
  type.Base<Event>().Field("condition_Propunsafe", &EHMSelf::condition_Propunsafe);
}

void EHMFromMeta::Describe(Type<EHMFromMeta>& type) {
  type.Base<Event>()
      .Field("hmBehaviour_Unsafe", &EHMFromMeta::hmBehaviour_Unsafe)
      .Field("hm_DUnsafe", &EHMFromMeta::hm_DUnsafe)
      .Field("key_Unsafe", &EHMFromMeta::key_Unsafe)
      .Field("condition_Propunsafe", &EHMFromMeta::condition_Propunsafe);
}

}  // namespace tamsel
