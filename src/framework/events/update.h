#pragma once

#include <vector>

#include "framework/events/event.h"
#include "platform/data/type.h"

namespace tamsel {

/// Pulses `Context(self, self)` once every frame while started and enabled. All of them share one
/// per-frame subscription and run in ascending `priority_Unsafe`; the list is kept sorted as they
/// register, so a frame sorts nothing and allocates nothing.
class EUpdate final : public Event {
 public:
  int priority_Unsafe = 0;
  DV<bool> condition;

  /// Inserts by bisection: among equal priorities, before the first equal one the search meets.
  static void Register(EUpdate& updater);
  static void Deregister(EUpdate& updater);
  /// The registered events in the order they run, for checks.
  static size_t RegisteredCount();
  static bool Subscribed();

  /// This event's pulse of the frame.
  void ContextUpdated();

  static void Describe(Type<EUpdate>& type);

 protected:
  void EventEnabled() override;
  void EventDisabled() override;

 private:
  static void RunFrame();
  ContextPtr _ctx;
};

}  // namespace tamsel
