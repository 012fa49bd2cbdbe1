/*
 * Two watches, one on the event's `HaveContext` and one on the cooldown's `Elapsed`, both end in
 * `MaybeDoOutcomes`, which reads the state afresh and decides whether to fire. `Enabled` does its
 * setup on the first call and attaches both watches on every call. `WatchEvent` and
 * `WatchCooldown` drop the old watch before choosing what to watch next, so they can be called
 * again whenever a source changes. `Disabled` lets go of the two watches, while `Destroyed`
 * releases everything.
 */
#include "framework/events/trigger.h"

#include "framework/events/happenings.h"
#include "framework/extensions.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"

namespace tamsel {

void Trigger::SetEventNew(Ref<Event> event) {
  _eventNew = event;
  WatchEvent();
}

void Trigger::SetCooldownNew(DurationPtr duration) {
  cooldown = std::move(duration);
  WatchCooldown();
}

void Trigger::Enabled() {
  _deferredDisposer.Dispose();  // a re-enabling keeps the watches it is about to attach
  if (!_first) {
    _first = true;
    _owner = Extensions::GetHM(&GetObject());
    _ctx = Context::Make(_owner, _owner);
    _disposables = DisposableBag();
    DurationPtr initial = ValueOr(initialCooldown_D, initialCooldown, _ctx);
    if (initial) {
      initial->Restart(_ctx);
      // A duration that already reads elapsed right after its restart sets no wait at all.
      if (!initial->Elapsed()->Value()) {
        _waitingForInitialCooldown = true;
        _initialWatch = initial->Elapsed()->SubscribeChanges([this](const bool& elapsed) {
          if (!elapsed || !_waitingForInitialCooldown) return;
          // Cleared before the gate is asked, which would otherwise return at its first line. An
          // event still holding its context fires here.
          _waitingForInitialCooldown = false;
          Disposable watch = std::move(_initialWatch);  // ends after this call returns
          MaybeDoOutcomes();
        });
      }
    }
    // Set before the event is watched, because that watch can reach `MaybeDoOutcomes` at once and
    // the gate reads this field.
    _cooldown = ValueOr(cooldown_D, cooldown, _ctx);
    if (event_DPropunsafe) {
      ReactiveShare<Ref<Event>> source = event_DPropunsafe->GetReactive(_ctx);
      // Copied out first, since `source` is moved from on the next line.
      std::shared_ptr<const ReadOnlyReactive<Ref<Event>>> value = source.obj;
      _disposables.Add(std::move(source).ToDisposable());
      _disposables.Add(Extensions::SubscribeAndDo(*value, [this](const Ref<Event>& event) {
        _eventOld = event;
        WatchEvent();
      }));
    } else {
      _disposables.Add(
          Extensions::SubscribeAndDo(*event_Propunsafe.Reactive(), [this](const Ref<Event>& event) {
            _eventOld = event;
            WatchEvent();
          }));
    }
  }
  WatchEvent();
  WatchCooldown();
}

void Trigger::WatchEvent() {
  _tfDisposable.Dispose();
  // A dead or unset `_eventNew` falls back to `_eventOld`, which the property or the dynamic value
  // keeps current.
  _event = (EventAbsent(_eventNew) || event_DPropunsafe) ? _eventOld : _eventNew;
  Event* event = _event.Get();
  if (!event) return;
  _tfDisposable =
      Extensions::SubscribeAndDo(*event->HaveContext(), [this](const bool&) { MaybeDoOutcomes(); });
}

void Trigger::WatchCooldown() {
  _cdDisposable.Dispose();
  _cooldown = ValueOr(cooldown_D, cooldown, _ctx);
  if (!_cooldown) return;
  _cdDisposable =
      Extensions::SubscribeAndDo(*_cooldown->Elapsed(), [this](const bool&) { MaybeDoOutcomes(); });
}

void Trigger::MaybeDoOutcomes() {
  if (_waitingForInitialCooldown) return;
  if (_cooldown && !_cooldown->Elapsed()->Value()) return;
  Event* event = _event.Get();
  if (!event || !event->HaveContext()->Value()) return;
  // Must come before the context is read: `EHMRandomNearby`, for one, draws its target anew here.
  event->RefreshContext();
  DurationPtr running = _cooldown;  // kept: the outcome may replace the field
  // Restart first: the outcome may re-enter this gate, and must find it shut.
  if (running) running->Restart(_ctx);
  const ContextPtr& current = event->Context()->Value();
  if (!current) return;
  // Named values the outcome adds land in the clone's own map and stay out of the event's context.
  ContextPtr firing = current->Clone();
  if (!_owner) {
    static const Name triggerGameObject("triggerGameObject");
    firing->Data().Set(triggerGameObject, Any(Ref<Object>(&GetObject())));
  }
  // The local copy keeps the outcome alive while it runs, even if it replaces the field.
  OutcomePtr run = outcome;
  if (run) run->DoOutcome(firing);
  onTrigger.Invoke(firing);
}

void Trigger::Disabled() {
  Event* event = _event.Get();
  bool late = event && (dynamic_cast<EOnDestroy*>(event) || dynamic_cast<EOnDisable*>(event));
  if (!late) {
    _tfDisposable.Dispose();
    _cdDisposable.Dispose();
    return;
  }
  // Those events publish while their own object goes down, which is when this one does too.
  _deferredDisposer = Scheduler::Get().NextFrame([this] {
    _tfDisposable.Dispose();
    _cdDisposable.Dispose();
  });
}

// The callbacks capture a bare `this`, so none of these subscriptions may outlive the component.
void Trigger::Destroyed() {
  _deferredDisposer.Dispose();
  _cdDisposable.Dispose();
  _tfDisposable.Dispose();
  _initialWatch.Dispose();
  _disposables.Dispose();
}

void Trigger::Describe(Type<Trigger>& type) {
  type.Field("event_Propunsafe", &Trigger::event_Propunsafe)
      .Field("event_DPropunsafe", &Trigger::event_DPropunsafe)
      .Field("initialCooldown", &Trigger::initialCooldown)
      .Field("initialCooldown_D", &Trigger::initialCooldown_D)
      .Field("cooldown", &Trigger::cooldown)
      .Field("cooldown_D", &Trigger::cooldown_D)
      .Field("outcome", &Trigger::outcome);
}

}  // namespace tamsel
