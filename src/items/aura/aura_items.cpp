/*
 * Turns the constants of each aura item into its single modifier and registers the item's type
 * under the aura base. `ItemWithAuraIVs` calls `_IVs` to describe the item and again for every
 * unit its aura reaches, so each call has to build a new list; a shared one would tie several
 * units to the same modifier objects.
 */
#include "items/aura/aura_items.h"

#include "platform/data/type.h"

namespace tamsel {

Item::IVs ItemAcademyPennant::_IVs() const {
  // The null holds the place of the category, so that "experience" lands in the last parameter,
  // the resource; `Iv` turns the null into an empty name.
  return {Iv("i_change%", ExperiencePctBase, ExperiencePctPL, "effect_+i_xp%_+lvl", nullptr,
             "experience")};
}
void ItemAcademyPennant::Describe(tamsel::Type<ItemAcademyPennant>& type) {
  type.Base<ItemWithAuraIVs>();
}

Item::IVs ItemDrumsOfWar::_IVs() const {
  return {Iv("cooldownRate%", PhysCDRatePctBase, PhysCDRatePctPL, "effect_+physCDRate%_+lvl",
             "physical")};
}
void ItemDrumsOfWar::Describe(tamsel::Type<ItemDrumsOfWar>& type) { type.Base<ItemWithAuraIVs>(); }

Item::IVs ItemEmblemOfValour::_IVs() const {
  // Both optional names are given, category first and resource second; swapped they would still
  // compile, since both are plain strings.
  return {
      Iv("o_change%", PhysDmgPctBase, PhysDmgPctPL, "effect_+o_physDmg%_+lvl", "physical", "life")};
}
void ItemEmblemOfValour::Describe(tamsel::Type<ItemEmblemOfValour>& type) {
  type.Base<ItemWithAuraIVs>();
}

Item::IVs ItemMesmericOrb::_IVs() const {
  // Neither category nor resource is passed, so both default to null and reach the modifier as
  // empty names.
  return {
      Iv("triggerFrequency%", TriggerFreqPctBase, TriggerFreqPctPL, "effect_+triggerFreq%_+lvl")};
}
void ItemMesmericOrb::Describe(tamsel::Type<ItemMesmericOrb>& type) {
  type.Base<ItemWithAuraIVs>();
}

Item::IVs ItemMoonstone::_IVs() const {
  return {
      Iv("o_change%", SpellDmgPctBase, SpellDmgPctPL, "effect_+o_spellDmg%_+lvl", "spell", "life")};
}
void ItemMoonstone::Describe(tamsel::Type<ItemMoonstone>& type) { type.Base<ItemWithAuraIVs>(); }

Item::IVs ItemMysteriousOrb::_IVs() const {
  return {Iv("cooldownRate%", SpellCDRatePctBase, SpellCDRatePctPL, "effect_+spellCDRate%_+lvl",
             "spell")};
}
void ItemMysteriousOrb::Describe(tamsel::Type<ItemMysteriousOrb>& type) {
  type.Base<ItemWithAuraIVs>();
}

Item::IVs ItemMysticalVortex::_IVs() const {
  return {Iv("i_change%", ManaRegenPctBase, ManaRegenPctPL, "effect_+manaRegeneration%_+lvl",
             "regeneration", "mana")};
}
void ItemMysticalVortex::Describe(tamsel::Type<ItemMysticalVortex>& type) {
  type.Base<ItemWithAuraIVs>();
}

Item::IVs ItemPocketSanctuary::_IVs() const {
  // Both amounts are negative, so a higher carrier level takes the modifier further below zero.
  return {Iv("i_tempDuration%", TempDurPctBase, TempDurPctPL, "effect_-tempDurDebuff%_+-lvl",
             "debuff")};
}
void ItemPocketSanctuary::Describe(tamsel::Type<ItemPocketSanctuary>& type) {
  type.Base<ItemWithAuraIVs>();
}

Item::IVs ItemStandardOfHeroes::_IVs() const {
  return {Iv("criticalChance+", PhysCritChanceBase, PhysCritChancePL,
             "effect_+physCritChance+_+lvl", "physical")};
}
void ItemStandardOfHeroes::Describe(tamsel::Type<ItemStandardOfHeroes>& type) {
  type.Base<ItemWithAuraIVs>();
}

Item::IVs ItemUnstableNexus::_IVs() const {
  return {Iv("criticalChance+", SpellCritChanceBase, SpellCritChancePL,
             "effect_+spellCritChance+_+lvl", "spell")};
}
void ItemUnstableNexus::Describe(tamsel::Type<ItemUnstableNexus>& type) {
  type.Base<ItemWithAuraIVs>();
}

}  // namespace tamsel
