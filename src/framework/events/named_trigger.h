#pragma once

#include <functional>
#include <string>

#include "framework/events/event.h"
#include "platform/core/name.h"
#include "platform/data/type.h"

namespace tamsel {

/// A process-wide channel from a name to callbacks that receive the member that raised it, and the
/// event that pulses `Context(src = raiser, dest = self)` when its name is raised. The registry is
/// emptied at every scene unload; a handle from before then removes nothing.
class ENamedTrigger final : public Event {
 public:
  using Callback = std::function<void(const MemberPtr& caller)>;

  Name trigger;
  DV<bool> condition;

  /// Calls every callback of `name` there is now, in order. A callback that another one removes
  /// meanwhile is still called; one added meanwhile is first called by the next raise.
  static void Do(Name name, const MemberPtr& caller = nullptr);
  /// Adds `callback` under `name`. With an `owner`, the name holds at most one callback of it:
  /// subscribing again finds the one stored. Disposing the handle removes it, once.
  [[nodiscard]] static Disposable Subscribe(Name name, Callback callback,
                                            const void* owner = nullptr);
  /// Removes the owner's callback of `name`; it must be there.
  static void Unsubscribe(Name name, const void* owner);
  /// Whether anything is subscribed to anything.
  static bool Empty();
  static bool Has(Name name, const void* owner);

  /// Pulses this event as though `caller` had raised its name.
  void Do(const MemberPtr& caller);
  /// For data: raises this event's name, with the context's source as the caller.
  void Raise(const ContextPtr& context);

  static void Describe(Type<ENamedTrigger>& type);

 protected:
  void EventEnabled() override;
  void EventDisabled() override;
};

}  // namespace tamsel
