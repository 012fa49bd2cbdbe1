// What the game rules ask of the items.

#include "game/required.h"

namespace tamsel::game_required {

// Killed monsters drop nothing until the item rolls exist.
void RollMonsterItems(Monster&) {}

}  // namespace tamsel::game_required
