// What the game rules ask of the items.

#include "game/required.h"

namespace tamsel::game_required {

// Killed monsters drop nothing until the item rolls exist.
void RollMonsterItems(Monster&) {}

// Carried items go nowhere until the item economy exists.
void DepositItem(const std::shared_ptr<ItemInstance>&) {}
void UnassignItem(const std::shared_ptr<ItemInstance>&) {}

}  // namespace tamsel::game_required
