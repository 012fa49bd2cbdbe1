/*
 * Keeps two lazily made reactive values, the offered context and a flag that follows it, and links
 * them only between enabling and disabling. The first frame sets `started` and runs the virtual
 * enabling step again, so overrides of that step must cope with a second run. Derived events write
 * the context through the pulse and hold helpers.
 */
#include "framework/events/event.h"

#include "framework/extensions.h"
#include "platform/scene/object.h"

namespace tamsel {

const std::shared_ptr<ReactiveValue<ContextPtr>>& Event::Context() {
  if (!_context) _context = std::make_shared<ReactiveValue<ContextPtr>>(nullptr);
  return _context;
}

const std::shared_ptr<ReactiveValue<bool>>& Event::HaveContext() {
  if (!_haveContext) _haveContext = std::make_shared<ReactiveValue<bool>>(false);
  return _haveContext;
}

void Event::EventCreated() { self = Extensions::GetHM(&GetObject()); }

void Event::EventEnabled() {
  if (!started) return;  // nothing is watched before the first frame
  toDispose = DisposableBag();
  // Held weakly, so that the subscription does not keep the flag alive.
  std::weak_ptr<ReactiveValue<bool>> have = HaveContext();
  auto delivered = std::make_shared<bool>(false);
  toDispose.Add(Context()->Subscribe([have, delivered](const ContextPtr& context) {
    *delivered = true;
    Extensions::SetIfDifferent(have.lock(), context != nullptr);
  }));
  RefreshContext();
  // Runs only when neither subscribing nor the refresh called the watcher; a context held since
  // before enabling still sets the flag.
  if (!*delivered) Extensions::SetIfDifferent(HaveContext(), Context()->Value() != nullptr);
}

void Event::EventFirstFrame() {
  started = true;
  EventEnabled();
}

void Event::EventDisabled() {
  toDispose.Dispose();
  // The context itself is left as it is; only the flag drops.
  Extensions::SetIfDifferent(HaveContext(), false);
}

void Event::Pulse(const ContextPtr& context, const DV<bool>& condition) {
  if (!Passes(condition, context)) return;
  std::shared_ptr<ReactiveValue<ContextPtr>> value = Context();  // kept: a watcher may destroy us
  value->SetAndForce(context);
  value->SetAndForce(nullptr);
}

void Event::Hold(const ContextPtr& context) {
  std::shared_ptr<ReactiveValue<ContextPtr>> value = Context();
  Extensions::SetIfDifferent(value, context);
}

void Event::HoldAndForce(const ContextPtr& context) {
  std::shared_ptr<ReactiveValue<ContextPtr>> value = Context();
  value->SetAndForce(context);
}

MemberPtr Event::HeldTarget() {
  const ContextPtr& held = Context()->Value();
  return held ? held->dest : nullptr;
}

}  // namespace tamsel
