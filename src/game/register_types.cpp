/*
 * Makes the game rules' classes known to the type system so that data can use them. One function
 * names the layers and asset kinds, requires the particle effects, and then registers the classes
 * one by one; it keeps no state of its own. Fields and bases are described by the classes
 * themselves, so this list decides which classes are included and not what they expose. The trait
 * ahead of it gives the data spelling of a waypoint argument for the generic values registered
 * near the end.
 */
#include "game/register_types.h"

#include "framework/values/constant_values.h"
#include "framework/values/kind_names.h"
#include "framework/values/logic_values.h"
#include "game/abilities/aura_abilities.h"
#include "game/abilities/item_abilities.h"
#include "game/abilities/marking_abilities.h"
#include "game/abilities/regeneration_abilities.h"
#include "game/abilities/silencing.h"
#include "game/abilities/stat_abilities.h"
#include "game/conditions/game_conditions.h"
#include "game/controller/layers.h"
#include "game/controller/particle_table.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_outcomes.h"
#include "game/monsters/monster_validity.h"
#include "game/offers/available_hero_controller.h"
#include "game/offers/available_heroes.h"
#include "game/offers/element_level_button.h"
#include "game/patron/element.h"
#include "game/patron/patron.h"
#include "game/projectiles/buff_debuff.h"
#include "game/projectiles/movement.h"
#include "game/targeting/engage_outcomes.h"
#include "game/units/hero.h"
#include "game/units/hero_base.h"
#include "game/units/hero_data.h"
#include "game/units/hero_monster.h"
#include "game/waves/d_waves.h"
#include "game/waves/spawner.h"
#include "game/waves/wave_controller.h"
#include "game/waves/waypoint.h"
#include "platform/data/asset.h"
#include "platform/data/type.h"

namespace tamsel {

// Data names a waypoint as the argument of a generic value: `DVConstant(Waypoint)`.
template <>
struct ArgName<Ref<Waypoint>> {
  // C++ needs this specialization declared before anything instantiates `ArgName` for the same
  // type, so it stands ahead of the registrations. The text is the bare class name, without the
  // `Ref` that wraps it in code.
  static constexpr const char* value = "Waypoint";
};

}  // namespace tamsel

namespace tamsel::game {

void RegisterTypes() {
  GameLayers::Name();
  // The last string matches the name of a class registered below, `Element` here and `HeroData` in
  // the next entry. Keep them in step when renaming either class.
  AssetKinds::Add({"element", "elements", {".yaml"}, "Element"});
  AssetKinds::Add({"hero", "heroes", {".yaml"}, "HeroData"});
  // The effects the rules play by name: a blocked hit and a blessing.
  ParticleTable::Require({Name("holyAegisBlock"), Name("holyBless")});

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
  RegisterType<Hero>();
  RegisterType<HeroBase>();
  // The name used in data can differ from the C++ one: this class and the next set theirs in
  // Describe, with a leading underscore.
  RegisterType<OHeroEngage>();
  RegisterType<OLookAtEventTarget>();
  RegisterType<Movement>();
  // MDirect describes just `yOffset` itself and names Movement as its base for the speed fields,
  // so this entry belongs with the one above.
  RegisterType<MDirect>();
  RegisterType<BuffDebuff>();
  RegisterType<WaveController>();
  RegisterType<MonsterAbilityAegis>();
  RegisterType<MonsterAbilityAgile>();
  RegisterType<MonsterAbilityArmoured>();
  RegisterType<MonsterAbilityCache>();
  RegisterType<MonsterAbilityDraining>();
  RegisterType<MonsterAbilityElusive>();
  RegisterType<MonsterAbilityEthereal>();
  RegisterType<MonsterAbilityFrigid>();
  RegisterType<MonsterAbilityGolden>();
  RegisterType<MonsterAbilityHearth>();
  RegisterType<MonsterAbilityHorde>();
  RegisterType<MonsterAbilityMammoth>();
  RegisterType<MonsterAbilityPurging>();
  RegisterType<MonsterAbilityRegenerator>();
  RegisterType<MonsterAbilityRelic>();
  RegisterType<MonsterAbilityResurrecting>();
  RegisterType<MonsterAbilityReviving>();
  RegisterType<MonsterAbilitySilencing>();
  RegisterType<MonsterAbilitySpellImmune>();
  RegisterType<MonsterAbilitySpellResistant>();
  RegisterType<MonsterAbilitySpellbinder>();
  RegisterType<MonsterAbilitySwift>();
  RegisterType<MonsterAbilityTitanArmour>();
  RegisterType<MonsterAbilityTreasure>();
  RegisterType<MonsterAbilityUnlucky>();
  RegisterType<MonsterAbilityWise>();
  RegisterType<SilenceMark>();
  RegisterType<DWaves>();
  RegisterType<Spawner>();
  RegisterType<Waypoint>();
  // Each instantiation of a template is a separate C++ type, so registering these values for
  // another argument would not cover waypoints. The base, the constant and the branch therefore
  // have their own entries for `Ref<Waypoint>`.
  RegisterType<DynamicValue<Ref<Waypoint>>>();
  RegisterType<DVConstant<Ref<Waypoint>>>();
  RegisterType<DVBranch<Ref<Waypoint>>>();
  RegisterType<_DVWaypointRandomPoint>();
  RegisterType<Monster>();
  RegisterType<_OMonsterNavigateToEnd>();
  RegisterType<_OMonsterReachDestination>();
  RegisterType<_OMonsterDie>();
  RegisterType<_OEnsureMonsterValidity>();
  RegisterType<_DVCanActivate>();
  RegisterType<_DVIsInteractive>();
  RegisterType<_DVIsInteractiveHero>();
  RegisterType<_DVIsInteractiveMonster>();
  RegisterType<_DVLevelCap>();
}

}  // namespace tamsel::game
