/*
 * Ties a trigger subscription to the component's enabled span: Enabled subscribes under the name
 * held at that moment, and the trigger's callback switches the object off, which leads to
 * Disabled.
 */
#include "framework/outcomes/disable_on_named_trigger.h"

#include "framework/events/named_trigger.h"
#include "platform/scene/object.h"

namespace tamsel {

void DisableOnNamedTrigger::Enabled() {
  _disp = ENamedTrigger::Subscribe(_namedTrigger, [this](const MemberPtr&) {
    // Deactivation disables this component, which drops the subscription.
    GetObject().SetActive(false);
  });
}

void DisableOnNamedTrigger::Disabled() { _disp.Dispose(); }

void DisableOnNamedTrigger::Describe(Type<DisableOnNamedTrigger>& type) {
  type.Field("_namedTrigger", &DisableOnNamedTrigger::_namedTrigger);
}

}  // namespace tamsel
