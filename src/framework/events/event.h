#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/disposable.h"
#include "platform/data/values.h"
#include "platform/reactive/reactive_value.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

/// The first link of event, trigger, outcome: a component that offers a context. A pulse offers
/// one for an instant; a level holds one while something is true. `HaveContext` follows whether a
/// context is offered while the event is started and enabled, and is false otherwise.
class Event : public Component {
 public:
  /// The context offered now, or null. Only the event writes it.
  const std::shared_ptr<ReactiveValue<ContextPtr>>& Context();
  const std::shared_ptr<ReactiveValue<bool>>& HaveContext();

  /// The destination of the context held now, or none.
  MemberPtr HeldTarget();

  /// Draws a new context where a kind has one to draw; the trigger calls it before a firing.
  virtual void RefreshContext() {}

  MemberPtr self;  // the member of the nearest host up the parent chain, found at creation
  bool started = false;

  void Created() final { EventCreated(); }
  void Enabled() final { EventEnabled(); }
  void FirstFrame() final { EventFirstFrame(); }
  void Disabled() final { EventDisabled(); }

 protected:
  virtual void EventCreated();
  virtual void EventEnabled();
  virtual void EventFirstFrame();
  virtual void EventDisabled();

  /// Offers `context` for one instant, when `condition` passes on it.
  void Pulse(const ContextPtr& context, const DV<bool>& condition = nullptr);
  /// Holds `context` (a level): written only when it is another context than the one held.
  void Hold(const ContextPtr& context);
  /// Holds `context` and tells every watcher, even when it is the one held.
  void HoldAndForce(const ContextPtr& context);
  /// Whether a condition passes on a context: an absent condition passes.
  static bool Passes(const DV<bool>& condition, const ContextPtr& context) {
    return !condition || condition->Get(context);
  }
  DisposableBag toDispose;

 private:
  std::shared_ptr<ReactiveValue<ContextPtr>> _context;
  std::shared_ptr<ReactiveValue<bool>> _haveContext;
};

/// A reference to an event that code can watch for a change of the event referred to. Data sets
/// the reference; the reactive value is made from it on first use and then is the one truth.
class EventReactiveProperty {
 public:
  EventReactiveProperty() = default;
  explicit EventReactiveProperty(Ref<Event> initial) : reference(initial) {}
  EventReactiveProperty(EventReactiveProperty&&) noexcept = default;
  EventReactiveProperty& operator=(EventReactiveProperty&&) noexcept = default;

  const std::shared_ptr<ReactiveValue<Ref<Event>>>& Reactive() {
    if (!_value) _value = std::make_shared<ReactiveValue<Ref<Event>>>(reference);
    return _value;
  }
  Ref<Event> Value() { return Reactive()->Value(); }
  void Set(Ref<Event> event) { Reactive()->Set(event); }

  Ref<Event> reference;  // as data gives it, until the reactive value is made

 private:
  std::shared_ptr<ReactiveValue<Ref<Event>>> _value;
};

template <>
struct Value<EventReactiveProperty> {
  static constexpr bool Deep = true;
  static void Read(EventReactiveProperty& out, const Doc& node, ReadContext& c) {
    Value<Ref<Event>>::Read(out.reference, node, c);
  }
  static void Copy(EventReactiveProperty& out, const EventReactiveProperty& in, CopyContext& c) {
    out = EventReactiveProperty();
    Value<Ref<Event>>::Copy(out.reference, in.reference, c);
  }
};

}  // namespace tamsel
