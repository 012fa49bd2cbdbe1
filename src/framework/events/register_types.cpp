/*
 * Passes `Trigger` and the concrete event types to `RegisterType` from one function, so a new
 * event component needs its include above and its line in this list.
 */
#include "framework/register_types.h"
#include "framework/events/aura.h"
#include "framework/events/change_events.h"
#include "framework/events/happenings.h"
#include "framework/events/member_targets.h"
#include "framework/events/named_trigger.h"
#include "framework/events/nearby_targets.h"
#include "framework/events/trigger.h"
#include "framework/events/update.h"
#include "platform/data/type.h"

namespace tamsel::framework {

void RegisterEventTypes() {
  RegisterType<Trigger>();
  RegisterType<EUpdate>();
  RegisterType<ENamedTrigger>();
  RegisterType<EOnPointerClick>();
  RegisterType<EOnPointerDown>();
  RegisterType<EOnTriggerEnter>();
  RegisterType<EOnTriggerExit>();
  RegisterType<EOnDisable>();
  RegisterType<EOnDestroy>();
  RegisterType<EDVChanged>();
  RegisterType<EIVChanged>();
  RegisterType<EMetaChanged>();
  RegisterType<EResourceChangedSimple>();
  RegisterType<EResourceChanged>();
  RegisterType<EHMSelf>();
  RegisterType<EHMFromMeta>();
  // `NearbyTargeter`, the base these three share, has no line of its own: its `Choose` is pure
  // virtual, so no instance of it can exist.
  RegisterType<EHMNearbyOrdered>();
  RegisterType<EHMNearestPersistent>();
  RegisterType<EHMRandomNearby>();
  RegisterType<EHMAura>();
}

}  // namespace tamsel::framework
