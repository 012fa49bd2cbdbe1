/*
 * Gives monsters traits that other rules look up. Four abilities write a meta value on the
 * monster's member in Created or FirstFrame through one shared helper, and Aegis does so as well
 * as changing its wave. Aegis and Horde edit the wave's construction data, which must happen
 * before any monster is spawned from it. The descriptions read the same constants as the code, so
 * text and effect move together where the code applies the number itself.
 */
#include "game/abilities/marking_abilities.h"

#include "framework/outcomes/o_set_meta.h"
#include "game/waves/wave.h"
#include "platform/data/type.h"

namespace tamsel {
namespace {

// With no member above the ability the mark is silently skipped, so a missing trait raises no
// error here.
void Mark(const MemberPtr& monster, const char* key, Any value) {
  if (monster) OSetMeta::Do(monster, Name(key), std::move(value));
}

}  // namespace

std::string MonsterAbilityEthereal::Description() const {
  return Lines({Line("effect_immunePhys"), Line("effect_i_spellDmg*", SpellDamageMultiplier)});
}
void MonsterAbilityEthereal::Created() { Mark(MonsterHM(), "immune_physical", Any(true)); }
void MonsterAbilityEthereal::Describe(tamsel::Type<MonsterAbilityEthereal>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilitySpellImmune::Description() const { return Line("effect_immuneSpell"); }
void MonsterAbilitySpellImmune::Created() { Mark(MonsterHM(), "immune_spell", Any(true)); }
void MonsterAbilitySpellImmune::Describe(tamsel::Type<MonsterAbilitySpellImmune>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilityPurging::Description() const { return Line("effect_immuneDebuff"); }
void MonsterAbilityPurging::Created() { Mark(MonsterHM(), "immune_debuff", Any(true)); }
void MonsterAbilityPurging::Describe(tamsel::Type<MonsterAbilityPurging>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilityResurrecting::Description() const {
  return Lines({Line("effect_resurrect", InitialResurrectChance, ResurrectChanceChange),
                Line("effect_maxLife*", MaxLifeMultiplier)});
}
// Only the starting chance is written; ResurrectChanceChange serves just the description here.
// With that change applied at each rise the chance would run 0.45, 0.30, 0.15, 0.
void MonsterAbilityResurrecting::FirstFrame() {
  Mark(MonsterHM(), "resurrectChance", Any(InitialResurrectChance));
}
void MonsterAbilityResurrecting::Describe(tamsel::Type<MonsterAbilityResurrecting>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilityAegis::Description() const {
  return Line("effect_aegis", WaveLifeMultiplier);
}
// The + 1 keeps a wave numbered 0 from getting zero life. With a life multiplier of 1, waveNumber
// 59 gives 1 * 60 * 0.5 = 30.
float MonsterAbilityAegis::MaxLife(const WaveConstructionData& data) {
  return data.monsterType.lifeMultiplier * static_cast<float>(data.waveNumber + 1) *
         WaveLifeMultiplier;
}
// Overwrites maxLife instead of scaling it, so any value set earlier is lost, while applying it
// twice changes nothing more.
void MonsterAbilityAegis::ApplyWaveModifications(WaveConstructionData& data) const {
  data.maxLife = MaxLife(data);
}
void MonsterAbilityAegis::FirstFrame() { Mark(MonsterHM(), "hasAegis", Any(true)); }
void MonsterAbilityAegis::Describe(tamsel::Type<MonsterAbilityAegis>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilityHorde::Description() const {
  return Lines({Line("effect_horde"), Line("effect_maxLife*", MaxLifeMultiplier),
                Line("effect_itemFreq*", ItemFrequencyMult),
                Line("effect_o_gold*", GoldGrantedMult),
                Line("effect_o_xp*", ExperienceGrantedMult),
                Line("effect_o_patronLife*", PatronLifeConsumedMult)});
}
void MonsterAbilityHorde::ApplyWaveModifications(WaveConstructionData& data) const {
  // The copy is needed: a vector must not insert a range of its own elements, since growing it
  // invalidates those iterators. A list of A, B becomes A, B, A, B.
  const std::vector<const Template*> once = data.monstersToSpawn;
  data.monstersToSpawn.insert(data.monstersToSpawn.end(), once.begin(), once.end());
  // Scales the value already there, so the step does not repeat harmlessly: two applications would
  // leave a quarter of the rate and four times the monsters.
  data.spawnRate *= 0.5f;
}
void MonsterAbilityHorde::Describe(tamsel::Type<MonsterAbilityHorde>& type) {
  type.Base<MonsterAbility>();
}

}  // namespace tamsel
