#include "items/register_types.h"

#include "items/economy/item_controller.h"
#include "items/model/item.h"
#include "items/model/juice.h"
#include "items/stat/stat_items_rarity0.h"
#include "platform/data/type.h"

namespace tamsel::items {

void RegisterTypes() {
  RegisterType<ItemController>();
  RegisterType<ItemAmuletOfGreed>();
  RegisterType<ItemRustySword>();
}

}  // namespace tamsel::items
