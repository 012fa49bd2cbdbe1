// What the game rules ask of the items.

#include "game/required.h"
#include "items/economy/item_controller.h"
#include "items/model/item_instance.h"

namespace tamsel::game_required {

void RollMonsterItems(const ContextPtr& context) {
  // A run built without the item economy (a small test scene) drops nothing.
  if (ItemController::Ready()) ItemController::RollItemsFromMonster(context);
}

void CreateItemFromMonster(const ContextPtr& context, int minRarity) {
  if (ItemController::Ready()) ItemController::CreateItemFromMonster(context, minRarity);
}

void DepositNewItem(const Template& item) {
  if (ItemController::Ready()) ItemController::DepositItem(std::make_shared<ItemInstance>(item));
}

void DepositItem(const std::shared_ptr<ItemInstance>& item) { ItemController::DepositItem(item); }
void UnassignItem(const std::shared_ptr<ItemInstance>& item) { item->Unassign(false); }

}  // namespace tamsel::game_required
