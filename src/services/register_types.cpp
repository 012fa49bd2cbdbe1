#include "services/register_types.h"

#include "platform/data/type.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/localise.h"
#include "services/portal/zelvora.h"

namespace tamsel::services {

void RegisterTypes() {
  // Localisation and the portal hook.
  RegisterType<LocalisationController>();
  RegisterType<Localise>();
  RegisterType<LocaliseText>();
  RegisterType<Zelvora>();
}

}  // namespace tamsel::services
