#include "game/controller/layers.h"

#include "platform/physics/physics.h"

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

void GameLayers::SetUpContacts() {
  if (!Physics::Exists()) return;
  Physics::SetLayerCollision(Default, Default, false);
}

}  // namespace tamsel
