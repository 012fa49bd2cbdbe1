/*
 * Supplies the stat lines of eight juices and the instant effects of two of them. Each Lines()
 * pairs a description key with the class's constants: a base amount, and a per-level amount or
 * nullopt where the line has none. Apply() stands apart from the lines: AddJuiceInstance() spawns
 * the template once per drinker and juice key, but calls Apply() on each drink, after the stack
 * count has been raised.
 */
#include "items/juices/top_and_patron_juices.h"

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/outcomes/change_resource.h"
#include "game/patron/patron.h"
#include "game/units/hero_base.h"
#include "platform/data/type.h"

namespace tamsel {

// Each per-level amount is 4% of its base, such as 0.008 against 0.2, so 25 of them equal the base
// itself.
std::vector<JuiceLine> ItemTheMightiestJuice::Lines() const {
  return {
      {"effect_+o_physDmg%_+lvl", PhysicalDamagePctBase, PhysicalDamagePctPerLevel},
      {"effect_+physCritChance+_+lvl", CriticalChanceBonusBase, CriticalChanceBonusPerLevel},
      {"effect_+physCritDmg%_+lvl", CriticalMultiplierPctBase, CriticalMultiplierPctPerLevel},
      {"effect_physRepeatCap", MultistrikeBonus, std::nullopt},
      {"effect_physRepeatChance+", MultistrikeChanceBonus, std::nullopt},
  };
}

std::vector<JuiceLine> ItemJuiceOfAscendantInvocation::Lines() const {
  return {
      {"effect_+o_spellDmg%_+lvl", SpellDamagePctBase, SpellDamagePctPerLevel},
      {"effect_+spellCritChance+_+lvl", CriticalChanceBonusBase, CriticalChanceBonusPerLevel},
      {"effect_+spellCritDmg%_+lvl", CriticalMultiplierPctBase, CriticalMultiplierPctPerLevel},
      {"effect_spellRepeatCap", MulticastBonus, std::nullopt},
      {"effect_spellRepeatChance+", MulticastChanceBonus, std::nullopt},
  };
}

std::vector<JuiceLine> ItemJuiceOfInfinitePossibilities::Lines() const {
  return {
      {"effect_+itemFreq%_+lvl", ItemFrequencyPctBase, ItemFrequencyPctPerLevel},
      {"effect_+itemQuality%_+lvl", ItemQualityPctBase, ItemQualityPctPerLevel},
      {"effect_+i_gold%_+lvl", ItemGoldFindPctBase, ItemGoldFindPctPerLevel},
      {"effect_+triggerFreq%_+lvl", TriggerFrequencyBase, TriggerFrequencyPerLevel},
  };
}

// The experience line shows the plain 70; the scaling by juice effectiveness happens in Apply().
std::vector<JuiceLine> ItemJuiceOfCosmicRevelation::Lines() const {
  return {
      {"effect_+maxMana%_+lvl", MaxManaPctBase, MaxManaPctPerLevel},
      {"effect_+manaRegeneration%_+lvl", ManaRegenerationPctBase, ManaRegenerationPerLevel},
      {"effect_spellCDRate%", SpellCooldownRate, std::nullopt},
      {"effect_maxLevel", LevelCapBonus, std::nullopt},
      {"effect_xp", ExperienceGained, std::nullopt},
  };
}

std::vector<JuiceLine> ItemHumbleTreat::Lines() const {
  return {
      {"effect_maxPop", MaxPopulationBonus, std::nullopt},
  };
}

std::vector<JuiceLine> ItemVillageRoast::Lines() const {
  return {
      {"effect_maxPop", MaxPopulationBonus, std::nullopt},
  };
}

std::vector<JuiceLine> ItemTastyBanquet::Lines() const {
  return {
      {"effect_maxPop", MaxPopulationBonus, std::nullopt},
  };
}

std::vector<JuiceLine> ItemFeastOfEpicProportions::Lines() const {
  return {
      {"effect_maxPop", MaxPopulationBonus, std::nullopt},
      {"effect_patronLife", PatronLifeIncrease, std::nullopt},
      {"effect_juiceEffectiveness%_global", JuiceEffectivenessPct, std::nullopt},
      {"effect_heroSize%", SizePct, std::nullopt},
  };
}

// Effectiveness is read at the moment of drinking, so a later rise does not change experience
// already given. A value of 1.05 would turn 70 into 73.5.
void ItemJuiceOfCosmicRevelation::Apply(HeroBase* hero) const {
  // AddJuiceInstance() passes no hero when the Patron drinks, and hero->HM() below needs one.
  if (!hero) return;
  float effectiveness = Patron::HM()->Ivs().Get(tamsel::Name("juiceEffectiveness%"));
  OChangeResource::Do(Context::Make(nullptr, hero->HM()), tamsel::Name("experience"),
                      ExperienceGained * effectiveness);
}

// The hero is ignored and the Patron gets a flat 20 on each drink, not scaled by juice
// effectiveness: three feasts ask for 60 in all.
void ItemFeastOfEpicProportions::Apply(HeroBase*) const {
  OChangeResource::Do(Context::Make(nullptr, Patron::HM()), tamsel::Name("patronLife"),
                      PatronLifeIncrease);
}

}  // namespace tamsel
