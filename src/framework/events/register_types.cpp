#include "framework/register_types.h"
#include "framework/events/happenings.h"
#include "framework/events/named_trigger.h"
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
}

}  // namespace tamsel::framework
