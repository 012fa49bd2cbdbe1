#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/disposable.h"
#include "platform/reactive/reactive_value.h"
#include "platform/scene/component.h"

namespace tamsel {

/// The first link of event, trigger, outcome: a component that offers a context. A pulse offers
/// one for an instant; a level holds one while something is true. `HaveContext` follows whether a
/// context is offered while the event is started and enabled, and is false otherwise.
class Event : public Component {
 public:
  /// The context offered now, or null. Only the event writes it.
  const std::shared_ptr<ReactiveValue<ContextPtr>>& Context();
  const std::shared_ptr<ReactiveValue<bool>>& HaveContext();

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
  /// Whether a condition passes on a context: an absent condition passes.
  static bool Passes(const DV<bool>& condition, const ContextPtr& context) {
    return !condition || condition->Get(context);
  }

  DisposableBag toDispose;

 private:
  std::shared_ptr<ReactiveValue<ContextPtr>> _context;
  std::shared_ptr<ReactiveValue<bool>> _haveContext;
};

/// A reference to an event that code can watch for a change of the event referred to.
using EventReactiveProperty = ReactiveValue<Event*>;

}  // namespace tamsel
