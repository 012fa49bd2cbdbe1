/*
 * Registers the activation condition and the interaction conditions, with the base interaction
 * type ahead of its hero and monster variants.
 */
#include "game/conditions/register_conditions.h"

#include "game/conditions/game_conditions.h"
#include "platform/data/type.h"

namespace tamsel::game {

void RegisterConditions() {
  RegisterType<_DVCanActivate>();
  RegisterType<_DVIsInteractive>();
  RegisterType<_DVIsInteractiveHero>();
  RegisterType<_DVIsInteractiveMonster>();
}

}  // namespace tamsel::game
