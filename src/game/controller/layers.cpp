#include "game/controller/layers.h"

namespace tamsel {

void GameLayers::Name() {
  Layers::SetName(UI, "UI");
  Layers::SetName(GroundHeroPlacement, "GroundHeroPlacement");
  Layers::SetName(HeroMonsterSelection, "HeroMonsterSelection");
  Layers::SetName(Corpse, "Corpse");
  Layers::SetName(Hero, "Hero");
  Layers::SetName(Monster, "Monster");
  Layers::SetName(Scenery, "Scenery");
  Layers::SetName(Projectile, "Projectile");
}

}  // namespace tamsel
