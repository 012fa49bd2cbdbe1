/*
 * Fills the engine's layer name table and switches off contacts between layer pairs that the game
 * has no use for.
 */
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
  Layers::SetName(Placement, "Placement");
}

void GameLayers::SetUpContacts() {
  if (!Physics::Exists()) return;
  // Default stops meeting itself, the ground and the scenery; its pairs with heroes, monsters and
  // projectiles are left untouched, so triggers still detect those.
  for (int layer : {Default, GroundHeroPlacement, Scenery}) {
    Physics::SetLayerCollision(Default, layer, false);
  }
  // Triggers on both sides: nothing listens for what the placed hero meets of these.
  for (int layer : {Default, Placement}) Physics::SetLayerCollision(Placement, layer, false);
}

}  // namespace tamsel
