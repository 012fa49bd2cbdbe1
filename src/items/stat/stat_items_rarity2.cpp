/*
 * Builds the modifier lists of the tier 2 stat items from the constants in their header and
 * registers each class's base with the type system. Each list is returned by value and made anew
 * on every call, so the functions keep no state and can run in any order. An Iv entry takes the
 * modifier name, the starting amount, the change per level, a text key, then optional narrowing
 * strings and a closing flag. That flag is set on the entries that cost the carrier something,
 * which is how a penalty is told apart from a bonus.
 */
#include "items/stat/stat_items_rarity2.h"

#include "platform/data/type.h"

namespace tamsel {

Item::IVs ItemBraingeyser::_IVs() const {
  // The text keys follow the third argument: entries with a per-level change use a key ending in
  // _+lvl, and those with std::nullopt use one without it. Change both together, or the text will
  // not match the amounts. The nullptr in the second entry only fills the position before the
  // flag, since repeat chance names no resource.
  return {Iv("repeatCap+", MulticastCapBonus, std::nullopt, "effect_spellRepeatCap", "spell"),
          Iv("repeatChance+", MulticastChancePct, std::nullopt, "effect_spellRepeatChance+",
             "spell", nullptr, true)};
}
// Names the direct base class, which must stay in step with the one in the class declaration.
void ItemBraingeyser::Describe(tamsel::Type<ItemBraingeyser>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemChieftainsWarhammer::_IVs() const {
  // The -360 carries no penalty flag because it is a change to life, where negative means more
  // damage. Marking it by its sign alone would take the item's main bonus away from a carrier
  // immune to penalties.
  return {Iv("o_change+", PhysDmgBonus, std::nullopt, "effect_o_physDmg+", "physical", "life"),
          Iv("criticalChance+", PhysCritChanceBase, PhysCritChancePL,
             "effect_+physCritChance+_+lvl", "physical")};
}
void ItemChieftainsWarhammer::Describe(tamsel::Type<ItemChieftainsWarhammer>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemFlameSword::_IVs() const {
  // The first entry adds points to the chance and the second scales the multiplier, as the + and %
  // endings say. Only the second grows with level.
  return {Iv("criticalChance+", PhysCritChance, std::nullopt, "effect_physCritChance+", "physical"),
          Iv("criticalMultiplier%", PhysCritMultBase, PhysCritMultPL, "effect_+physCritDmg%_+lvl",
             "physical")};
}
void ItemFlameSword::Describe(tamsel::Type<ItemFlameSword>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemFlaskOfGenius::_IVs() const {
  // The same two modifiers as ItemBraingeyser, but here the chance amount is positive, so the flag
  // is left out.
  return {
      Iv("repeatCap+", MulticastCapBonus, std::nullopt, "effect_spellRepeatCap", "spell"),
      Iv("repeatChance+", MulticastChancePct, std::nullopt, "effect_spellRepeatChance+", "spell")};
}
void ItemFlaskOfGenius::Describe(tamsel::Type<ItemFlaskOfGenius>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemHelmOfLoki::_IVs() const {
  // The flag belongs to a single entry, so each of the two losses needs its own. A carrier immune
  // to penalties then keeps the cooldown rate and drops both.
  return {Iv("cooldownRate%", SpellCDRatePctBase, SpellCDRatePctPL, "effect_+spellCDRate%_+lvl",
             "spell"),
          Iv("o_change%", SpellDmgPct, std::nullopt, "effect_o_spellDmg%", "spell", "life", true),
          Iv("criticalChance+", SpellCritChance, std::nullopt, "effect_spellCritChance+", "spell",
             nullptr, true)};
}
void ItemHelmOfLoki::Describe(tamsel::Type<ItemHelmOfLoki>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemMiniatureStormCloud::_IVs() const {
  // Mirrors ItemFlameSword entry by entry, with "spell" in place of "physical" and the matching
  // text keys.
  return {Iv("criticalChance+", SpellCritChance, std::nullopt, "effect_spellCritChance+", "spell"),
          Iv("criticalMultiplier%", SpellCritMultBase, SpellCritMultPL,
             "effect_+spellCritDmg%_+lvl", "spell")};
}
void ItemMiniatureStormCloud::Describe(tamsel::Type<ItemMiniatureStormCloud>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemNinjaStar::_IVs() const {
  // The "physical" string is what separates these repeats from the spell repeats of
  // ItemFlaskOfGenius, since the modifier names are the same.
  return {Iv("repeatCap+", MultistrikeCapBonus, std::nullopt, "effect_physRepeatCap", "physical"),
          Iv("repeatChance+", MultistrikeChancePct, std::nullopt, "effect_physRepeatChance+",
             "physical")};
}
void ItemNinjaStar::Describe(tamsel::Type<ItemNinjaStar>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemOverflowingChalice::_IVs() const {
  // The maximum has no variation, so nullptr holds that place and "mana" lands in the resource
  // position. Without it "mana" would be read as the variation.
  return {Iv("max%", MaxManaPct, std::nullopt, "effect_maxMana%", nullptr, "mana"),
          Iv("i_change%", ManaRegenPct, std::nullopt, "effect_manaRegeneration%", "regeneration",
             "mana", true)};
}
void ItemOverflowingChalice::Describe(tamsel::Type<ItemOverflowingChalice>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemPowerstone::_IVs() const {
  return {
      Iv("o_change%", SpellDmgPctBase, SpellDmgPctPL, "effect_+o_spellDmg%_+lvl", "spell", "life"),
      Iv("criticalChance+", SpellCritChanceBase, SpellCritChancePL, "effect_+spellCritChance+_+lvl",
         "spell")};
}
void ItemPowerstone::Describe(tamsel::Type<ItemPowerstone>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemSenseisFavouriteShurikens::_IVs() const {
  // The physical form of ItemBraingeyser: the higher cap is the bonus and the lower chance the
  // flagged cost.
  return {Iv("repeatCap+", MultistrikeCapBonus, std::nullopt, "effect_physRepeatCap", "physical"),
          Iv("repeatChance+", MultistrikeChancePct, std::nullopt, "effect_physRepeatChance+",
             "physical", nullptr, true)};
}
void ItemSenseisFavouriteShurikens::Describe(tamsel::Type<ItemSenseisFavouriteShurikens>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemSigilOfSnobbery::_IVs() const {
  // Neither entry needs a variation or a resource. The first can stop after the text key, but the
  // second must pass two nullptrs to reach the flag.
  return {
      Iv("itemQuality%", ItemQualityPct, std::nullopt, "effect_itemQuality%"),
      Iv("itemFrequency%", ItemFreqPct, std::nullopt, "effect_itemFreq%", nullptr, nullptr, true)};
}
void ItemSigilOfSnobbery::Describe(tamsel::Type<ItemSigilOfSnobbery>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemSpellcraftersLens::_IVs() const {
  // Damage entries name both a variation and "life", while the item frequency entry stands on its
  // text key alone. Both grow with level, so each passes its PL constant.
  return {
      Iv("o_change%", SpellDmgPctBase, SpellDmgPctPL, "effect_+o_spellDmg%_+lvl", "spell", "life"),
      Iv("itemFrequency%", ItemFreqPctBase, ItemFreqPctPL, "effect_+itemFreq%_+lvl")};
}
void ItemSpellcraftersLens::Describe(tamsel::Type<ItemSpellcraftersLens>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemStrongarmCudgel::_IVs() const {
  // The two change modifiers differ in prefix and resource: o_ on "life" for the damage and i_ on
  // "gold" for the income. Gold has no variation, hence the nullptr.
  return {
      Iv("o_change%", PhysDmgPctBase, PhysDmgPctPL, "effect_+o_physDmg%_+lvl", "physical", "life"),
      Iv("i_change%", GoldPctBase, GoldPctPL, "effect_+i_gold%_+lvl", nullptr, "gold")};
}
void ItemStrongarmCudgel::Describe(tamsel::Type<ItemStrongarmCudgel>& type) {
  type.Base<ItemWithIVs>();
}

}  // namespace tamsel
