#include "registered_types.h"

#include "framework/register_types.h"
#include "platform/register_types.h"
#include "services/register_types.h"

namespace tamsel::cook {

// Every library whose types data may name. A library that adds a `RegisterTypes` adds it here
// and links into the cook.
void RegisterAllTypes() {
  platform::RegisterTypes();
  services::RegisterTypes();
  framework::RegisterTypes();
}

}  // namespace tamsel::cook
