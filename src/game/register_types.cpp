#include "game/register_types.h"

#include "game/controller/layers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/offers/available_hero_controller.h"
#include "game/offers/available_heroes.h"
#include "game/offers/element_level_button.h"
#include "game/patron/element.h"
#include "game/patron/patron.h"
#include "game/units/hero_data.h"
#include "game/units/hero_monster.h"
#include "platform/data/asset.h"
#include "platform/data/type.h"

namespace tamsel::game {

void RegisterTypes() {
  GameLayers::Name();
  AssetKinds::Add({"element", "elements", {".yaml"}, "Element"});
  AssetKinds::Add({"hero", "heroes", {".yaml"}, "HeroData"});

  RegisterType<GameController>();
  RegisterType<TamselGameController>();
  RegisterType<Element>();
  RegisterType<Patron>();
  RegisterType<PopulationCounter>();
  RegisterType<HeroData>();
  RegisterType<HeroMonster>();
  RegisterType<AvailableHeroController>();
  RegisterType<AvailableHeroes>();
  RegisterType<ElementLevelButton>();
}

}  // namespace tamsel::game
