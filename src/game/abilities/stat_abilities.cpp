/*
 * Builds the description texts of the stat abilities and registers each class with its base.
 * Nothing here runs during play: there are no Created, FirstFrame or wave hooks, so the constants
 * reach only the text. Where an ability has two lines, the change that strengthens the monster
 * comes first and its price second.
 */
#include "game/abilities/stat_abilities.h"

#include "platform/data/type.h"

namespace tamsel {

std::string MonsterAbilityAgile::Description() const {
  return Lines(
      {Line("effect_evade%", DodgeChangeBonus), Line("effect_maxLife*", MaxLifeMultipier)});
}
// Only the base is named, which brings in icon and exclusions; the class's numbers are static
// constants, not fields of an instance. The other Describe methods here follow the same pattern.
void MonsterAbilityAgile::Describe(tamsel::Type<MonsterAbilityAgile>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilityArmoured::Description() const {
  return Lines({Line("effect_i_physDmg*", PhysicalDamageMultiplier),
                Line("effect_maxLife*", MaxLifeMultiplier)});
}
void MonsterAbilityArmoured::Describe(tamsel::Type<MonsterAbilityArmoured>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilityElusive::Description() const {
  return Lines(
      {Line("effect_evade%", DodgeChangeBonus), Line("effect_maxLife*", MaxLifeMultiplier)});
}
void MonsterAbilityElusive::Describe(tamsel::Type<MonsterAbilityElusive>& type) {
  type.Base<MonsterAbility>();
}

// A list of one entry comes back without a line break, the same text Line alone would give.
std::string MonsterAbilityGolden::Description() const {
  return Lines({Line("effect_o_gold*", GoldGrantedMultiplier)});
}
void MonsterAbilityGolden::Describe(tamsel::Type<MonsterAbilityGolden>& type) {
  type.Base<MonsterAbility>();
}

// Life leads here and speed follows, the reverse of Swift, because here life is the gain and speed
// the loss.
std::string MonsterAbilityMammoth::Description() const {
  return Lines(
      {Line("effect_maxLife*", MaxLifeMultiplier), Line("effect_speed*", SpeedMultiplier)});
}
void MonsterAbilityMammoth::Describe(tamsel::Type<MonsterAbilityMammoth>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilitySpellResistant::Description() const {
  return Lines({Line("effect_i_spellDmg*", SpellDamageMultiplier)});
}
void MonsterAbilitySpellResistant::Describe(tamsel::Type<MonsterAbilitySpellResistant>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilitySpellbinder::Description() const {
  return Lines({Line("effect_i_spellDmg*", SpellDamageMultiplier)});
}
void MonsterAbilitySpellbinder::Describe(tamsel::Type<MonsterAbilitySpellbinder>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilitySwift::Description() const {
  return Lines(
      {Line("effect_speed*", SpeedMultiplier), Line("effect_maxLife*", MaxLifeMultiplier)});
}
void MonsterAbilitySwift::Describe(tamsel::Type<MonsterAbilitySwift>& type) {
  type.Base<MonsterAbility>();
}

// Shares both keys with Armoured; a change to either text shows in both abilities.
std::string MonsterAbilityTitanArmour::Description() const {
  return Lines({Line("effect_i_physDmg*", PhysicalDamageMultiplier),
                Line("effect_maxLife*", MaxLifeMultiplier)});
}
void MonsterAbilityTitanArmour::Describe(tamsel::Type<MonsterAbilityTitanArmour>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilityWise::Description() const {
  return Lines({Line("effect_o_xp*", ExperienceGrantedMultiplier)});
}
void MonsterAbilityWise::Describe(tamsel::Type<MonsterAbilityWise>& type) {
  type.Base<MonsterAbility>();
}

}  // namespace tamsel
