#include "framework/register_types.h"

#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/change_resource_over_time.h"
#include "framework/outcomes/local_variable.h"
#include "framework/outcomes/outcome.h"
#include "platform/data/type.h"

namespace tamsel::framework {

void RegisterOutcomeTypes() {
  RegisterType<OMultiple>();
  RegisterType<OBranch>();
  RegisterType<OAction>();
  RegisterType<OChangeResource>();
  RegisterType<ChangeResourceOverTime>();
  RegisterType<LocalVariable>();
}

}  // namespace tamsel::framework
