#include "registered_types.h"

#include "framework/register_types.h"
#include "game/register_types.h"
#include "heroes/register_types.h"
#include "interface/register_types.h"
#include "items/register_types.h"
#include "platform/register_types.h"
#include "services/register_types.h"

namespace tamsel::cook {

// Every library whose types data may name. A library that adds a `RegisterTypes` adds it here
// and links into the cook.
void RegisterAllTypes() {
  platform::RegisterTypes();
  services::RegisterTypes();
  framework::RegisterTypes();
  game::RegisterTypes();
  heroes::RegisterTypes();
  items::RegisterTypes();
  interface::RegisterTypes();
}

}  // namespace tamsel::cook
