#include "items/register_types.h"

#include "items/economy/item_controller.h"
#include "items/juices/dv_juice_line.h"
#include "items/juices/hero_juices.h"
#include "items/juices/top_and_patron_juices.h"
#include "items/model/item.h"
#include "items/model/juice.h"
#include "items/stat/stat_items_rarity0.h"
#include "platform/data/type.h"

namespace tamsel::items {

void RegisterTypes() {
  RegisterType<ItemController>();
  RegisterType<ItemAmuletOfGreed>();
  RegisterType<ItemRustySword>();
  RegisterType<DVJuiceLine>();
  RegisterType<ItemWeakAssaultJuice>();
  RegisterType<ItemAssaultJuice>();
  RegisterType<ItemPotentAssaultJuice>();
  RegisterType<ItemWeakMagicJuice>();
  RegisterType<ItemMagicJuice>();
  RegisterType<ItemPotentMagicJuice>();
  RegisterType<ItemWeakChaosJuice>();
  RegisterType<ItemChaosJuice>();
  RegisterType<ItemPotentChaosJuice>();
  RegisterType<ItemWeakRageJuice>();
  RegisterType<ItemRageJuice>();
  RegisterType<ItemPotentRageJuice>();
  RegisterType<ItemWeakFairyJuice>();
  RegisterType<ItemFairyJuice>();
  RegisterType<ItemPotentFairyJuice>();
  RegisterType<ItemWeakTigerJuice>();
  RegisterType<ItemTigerJuice>();
  RegisterType<ItemPotentTigerJuice>();
  RegisterType<ItemWeakMindJuice>();
  RegisterType<ItemMindJuice>();
  RegisterType<ItemPotentMindJuice>();
  RegisterType<ItemWeakSwagJuice>();
  RegisterType<ItemSwagJuice>();
  RegisterType<ItemPotentSwagJuice>();
  RegisterType<ItemTheMightiestJuice>();
  RegisterType<ItemJuiceOfAscendantInvocation>();
  RegisterType<ItemJuiceOfInfinitePossibilities>();
  RegisterType<ItemJuiceOfCosmicRevelation>();
  RegisterType<ItemHumbleTreat>();
  RegisterType<ItemVillageRoast>();
  RegisterType<ItemTastyBanquet>();
  RegisterType<ItemFeastOfEpicProportions>();
}

}  // namespace tamsel::items
