#include "services/register_types.h"

#include "platform/data/type.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/localise.h"

namespace tamsel::services {

void RegisterTypes() {
  // Localisation.
  RegisterType<LocalisationController>();
  RegisterType<Localise>();
  RegisterType<LocaliseText>();
}

}  // namespace tamsel::services
