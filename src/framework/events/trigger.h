#pragma once

#include <memory>

#include "framework/events/event.h"
#include "framework/hierarchy/duration.h"
#include "framework/outcomes/outcome.h"
#include "platform/core/callbacks.h"
#include "platform/data/type.h"

namespace tamsel {

/// Runs an outcome whenever its event holds a context and its cooldowns allow, with a copy of
/// that context. A pulse fires it at most once; a level fires it again each time the cooldown
/// elapses while the level holds. Nothing is queued: a context that meets a shut gate is lost.
class Trigger final : public Component {
 public:
  EventReactiveProperty event_Propunsafe;
  DVR<Ref<Event>> event_DPropunsafe;  // wins over the property and over `EventNew`
  DurationPtr initialCooldown;        // counted once, from the first enabling
  DV<DurationPtr> initialCooldown_D;
  DurationPtr cooldown;  // restarted at every firing; may be shared by several triggers
  DV<DurationPtr> cooldown_D;
  OutcomePtr outcome;
  /// Called after the outcome at each firing, with the context it received.
  Callbacks<const ContextPtr&> onTrigger;

  /// The event set from code; watched unless `event_DPropunsafe` is set or it is gone.
  Ref<Event> EventNew() const { return _eventNew; }
  void SetEventNew(Ref<Event> event);
  DurationPtr CooldownNew() const { return cooldown; }
  /// Replaces `cooldown` and watches the one in force at once.
  void SetCooldownNew(DurationPtr duration);
  /// The event being watched now.
  Ref<Event> Watched() const { return _event; }

  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

  static void Describe(Type<Trigger>& type);

 private:
  void WatchEvent();
  void WatchCooldown();
  void MaybeDoOutcomes();
  bool EventAbsent(const Ref<Event>& event) const { return !event.Alive(); }

  Ref<Event> _eventNew;
  Ref<Event> _eventOld;
  Ref<Event> _event;
  DurationPtr _cooldown;
  MemberPtr _owner;
  ContextPtr _ctx;
  bool _first = false;
  bool _waitingForInitialCooldown = false;
  DisposableBag _disposables;
  Disposable _initialWatch;
  Disposable _tfDisposable;
  Disposable _cdDisposable;
  Disposable _deferredDisposer;
};

}  // namespace tamsel
