/*
 * Defines how each item of this set turns its class constants into modifiers, and how each class
 * describes itself. Every _IVs body builds a fresh list from constants alone, without reading
 * instance state, so two items of one class start from the same entries. An entry combines a
 * modifier name, an amount, an optional level amount, a text key and, where needed, two filter
 * names and a flag. Every Describe body does one thing, which is to name ItemWithIVs as the base.
 * Several items share the same list shape and differ just in their constants.
 */
#include "items/stat/stat_items_rarity1.h"

#include "platform/data/type.h"

namespace tamsel {

// Mixes both sides: the first entry is limited to spell and acts on life, while the second is
// limited to physical. Each amount is fixed, so std::nullopt fills the place of the level amount.
Item::IVs ItemAllPurposeStaff::_IVs() const {
  return {Iv("o_change%", SpellDmgPct, std::nullopt, "effect_o_spellDmg%", "spell", "life"),
          Iv("cooldownRate%", PhysCDRatePct, std::nullopt, "effect_physCDRate%", "physical")};
}
// Registers the base class and nothing else, so the amounts used in _IVs are not described here.
void ItemAllPurposeStaff::Describe(tamsel::Type<ItemAllPurposeStaff>& type) {
  type.Base<ItemWithIVs>();
}

// The text key is chosen by hand and has to suit the amounts. Keys ending in _+lvl or _--lvl go
// with a level amount, and plain keys go with std::nullopt. Swapping one kind of amount for the
// other means changing the key too.
Item::IVs ItemApprenticesRing::_IVs() const {
  return {Iv("cooldownRate%", SpellCDRatePctBase, SpellCDRatePctPL, "effect_+spellCDRate%_--lvl",
             "spell")};
}
void ItemApprenticesRing::Describe(tamsel::Type<ItemApprenticesRing>& type) {
  type.Base<ItemWithIVs>();
}

// The trigger frequency entry names no filter, unlike the spell cooldown entry above it. The
// closing damage entry passes nullptr to skip the first filter, since the arguments are positional
// and life belongs in the second.
Item::IVs ItemBishopsCaduceus::_IVs() const {
  return {
      Iv("cooldownRate%", SpellCDRatePctBase, SpellCDRatePctPL, "effect_+spellCDRate%_+lvl",
         "spell"),
      Iv("triggerFrequency%", TriggerFreqPctBase, TriggerFreqPctPL, "effect_+triggerFreq%_+lvl"),
      Iv("o_change%", DmgPct, std::nullopt, "effect_o_dmg%", nullptr, "life", true)};
}
void ItemBishopsCaduceus::Describe(tamsel::Type<ItemBishopsCaduceus>& type) {
  type.Base<ItemWithIVs>();
}

// Both entries name mana in the second filter place. The maximum has no first filter, while the
// change entry adds regeneration to single out that kind of mana change.
Item::IVs ItemBottleOMana::_IVs() const {
  return {Iv("max%", MaxManaPct, std::nullopt, "effect_maxMana%", nullptr, "mana"),
          Iv("i_change%", ManaRegenPct, std::nullopt, "effect_manaRegeneration%", "regeneration",
             "mana")};
}
void ItemBottleOMana::Describe(tamsel::Type<ItemBottleOMana>& type) { type.Base<ItemWithIVs>(); }

// The flag at the end can only be reached by filling both filter places, hence the two nullptr
// arguments. In this file the flag appears only on an item's last entry, and only on a fixed
// amount.
Item::IVs ItemBrokenMirror::_IVs() const {
  return {
      Iv("o_change%", DmgPctBase, DmgPctPL, "effect_+o_dmg%_+lvl", nullptr, "life"),
      Iv("itemFrequency%", ItemFreqPct, std::nullopt, "effect_itemFreq%", nullptr, nullptr, true)};
}
void ItemBrokenMirror::Describe(tamsel::Type<ItemBrokenMirror>& type) { type.Base<ItemWithIVs>(); }

// Chance uses a name ending in + and the multiplier one ending in %, so the two constants are on
// different scales and cannot be swapped.
Item::IVs ItemDancingRunes::_IVs() const {
  return {Iv("criticalChance+", SpellCritChanceBonusBase, SpellCritChanceBonusPL,
             "effect_+spellCritChance+_+lvl", "spell"),
          Iv("criticalMultiplier%", SpellCritDmgBase, SpellCritDmgPL, "effect_+spellCritDmg%_+lvl",
             "spell")};
}
void ItemDancingRunes::Describe(tamsel::Type<ItemDancingRunes>& type) { type.Base<ItemWithIVs>(); }

// Uses o_change+, the flat form, where many other damage entries here use o_change%. The constant
// must therefore be an amount of life and not a fraction.
Item::IVs ItemDragonSlayingSword::_IVs() const {
  return {Iv("o_change+", PhysDmgBonus, std::nullopt, "effect_o_physDmg+", "physical", "life")};
}
void ItemDragonSlayingSword::Describe(tamsel::Type<ItemDragonSlayingSword>& type) {
  type.Base<ItemWithIVs>();
}

// Three entries with different reach: damage and critical chance are limited to physical, whereas
// accuracy names no filter.
Item::IVs ItemDrunkenBrawlersGloves::_IVs() const {
  return {
      Iv("o_change%", PhysDmgPctBase, PhysDmgPctPL, "effect_+o_physDmg%_+lvl", "physical", "life"),
      Iv("criticalChance+", PhysCritChanceBonusBase, PhysCritChanceBonusPL,
         "effect_+physCritChance+_+lvl", "physical"),
      Iv("accuracy+", AccuracyBonus, std::nullopt, "effect_accuracy+", nullptr, nullptr, true)};
}
void ItemDrunkenBrawlersGloves::Describe(tamsel::Type<ItemDrunkenBrawlersGloves>& type) {
  type.Base<ItemWithIVs>();
}

// Damage grows with level while the cooldown rate is fixed, so the balance between the two entries
// shifts as the level changes.
Item::IVs ItemEnigmaticSpellbook::_IVs() const {
  return {
      Iv("o_change%", SpellDmgPctBase, SpellDmgPctPL, "effect_+o_spellDmg%_+lvl", "spell", "life"),
      Iv("cooldownRate%", SpellCDRatePct, std::nullopt, "effect_spellCDRate%", "spell", nullptr,
         true)};
}
void ItemEnigmaticSpellbook::Describe(tamsel::Type<ItemEnigmaticSpellbook>& type) {
  type.Base<ItemWithIVs>();
}

// Reverse arrangement of ItemGiantCleaver: here the cooldown rate has the level part and damage is
// the fixed, flagged entry.
Item::IVs ItemFeatherSword::_IVs() const {
  return {Iv("cooldownRate%", PhysCDRatePctBase, PhysCDRatePctPL, "effect_+physCDRate%_+lvl",
             "physical"),
          Iv("o_change%", PhysDmgPct, std::nullopt, "effect_o_physDmg%", "physical", "life", true)};
}
void ItemFeatherSword::Describe(tamsel::Type<ItemFeatherSword>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemGiantCleaver::_IVs() const {
  return {
      Iv("o_change%", PhysDmgPctBase, PhysDmgPctPL, "effect_+o_physDmg%_+lvl", "physical", "life"),
      Iv("cooldownRate%", PhysCDRatePct, std::nullopt, "effect_physCDRate%", "physical", nullptr,
         true)};
}
void ItemGiantCleaver::Describe(tamsel::Type<ItemGiantCleaver>& type) { type.Base<ItemWithIVs>(); }

// The two change entries differ in direction as well as target: o_change% acts on life for damage,
// i_change% on mana for regeneration.
Item::IVs ItemGlowingStone::_IVs() const {
  return {Iv("cooldownRate%", SpellCDRatePct, std::nullopt, "effect_spellCDRate%", "spell"),
          Iv("i_change%", ManaRegenPct, std::nullopt, "effect_manaRegeneration%", "regeneration",
             "mana"),
          Iv("o_change%", DmgPct, std::nullopt, "effect_o_dmg%", nullptr, "life", true)};
}
void ItemGlowingStone::Describe(tamsel::Type<ItemGlowingStone>& type) { type.Base<ItemWithIVs>(); }

// Both entries use the same modifier name and target, and are told apart by the first filter. The
// general one passes nullptr, and the other is limited to waveType_boss.
Item::IVs ItemHuntingTrophy::_IVs() const {
  return {Iv("o_change%", DmgPctBase, DmgPctPL, "effect_+o_dmg%_+lvl", nullptr, "life"),
          Iv("o_change%", BossDmgPctBase, BossDmgPctPL, "effect_+o_bossDmg%_+lvl", "waveType_boss",
             "life")};
}
void ItemHuntingTrophy::Describe(tamsel::Type<ItemHuntingTrophy>& type) {
  type.Base<ItemWithIVs>();
}

// Same list as ItemPetAlbatross and ItemSecretHoard. Frequency is fixed and quality has the level
// part, so a change of shape here should be considered for those two as well.
Item::IVs ItemLuckyHorseshoe::_IVs() const {
  return {Iv("itemFrequency%", ItemFreqPct, std::nullopt, "effect_itemFreq%"),
          Iv("itemQuality%", ItemQualityPctBase, ItemQualityPctPL, "effect_+itemQuality%_+lvl")};
}
void ItemLuckyHorseshoe::Describe(tamsel::Type<ItemLuckyHorseshoe>& type) {
  type.Base<ItemWithIVs>();
}

// Same list as ItemSavageKatana, and the physical counterpart of ItemDancingRunes and
// ItemVoodooDoll.
Item::IVs ItemNastyShiv::_IVs() const {
  return {Iv("criticalChance+", PhysCritChanceBonusBase, PhysCritChanceBonusPL,
             "effect_+physCritChance+_+lvl", "physical"),
          Iv("criticalMultiplier%", PhysCritDmgBase, PhysCritDmgPL, "effect_+physCritDmg%_+lvl",
             "physical")};
}
void ItemNastyShiv::Describe(tamsel::Type<ItemNastyShiv>& type) { type.Base<ItemWithIVs>(); }

// Differs from ItemStormFocus only in its constants and in the _--lvl ending of its text key, so
// copying one to the other needs the key changed as well.
Item::IVs ItemNovicesSpellkit::_IVs() const {
  return {Iv("o_change%", SpellDmgPctBase, SpellDmgPctPL, "effect_+o_spellDmg%_--lvl", "spell",
             "life")};
}
void ItemNovicesSpellkit::Describe(tamsel::Type<ItemNovicesSpellkit>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemPetAlbatross::_IVs() const {
  return {Iv("itemFrequency%", ItemFreqPct, std::nullopt, "effect_itemFreq%"),
          Iv("itemQuality%", ItemQualityPctBase, ItemQualityPctPL, "effect_+itemQuality%_+lvl")};
}
void ItemPetAlbatross::Describe(tamsel::Type<ItemPetAlbatross>& type) { type.Base<ItemWithIVs>(); }

// Only the cooldown rate is limited to physical; the trigger frequency entry has no filter.
Item::IVs ItemQuicktriggerGauntlets::_IVs() const {
  return {
      Iv("cooldownRate%", PhysCDRatePctBase, PhysCDRatePctPL, "effect_+physCDRate%_+lvl",
         "physical"),
      Iv("triggerFrequency%", TriggerFreqPctBase, TriggerFreqPctPL, "effect_+triggerFreq%_+lvl")};
}
void ItemQuicktriggerGauntlets::Describe(tamsel::Type<ItemQuicktriggerGauntlets>& type) {
  type.Base<ItemWithIVs>();
}

// The filters cross over on purpose of the data: physical goes with damage and spell with cooldown
// rate, the opposite pairing to ItemAllPurposeStaff.
Item::IVs ItemRazorSharpWand::_IVs() const {
  return {Iv("o_change%", PhysDmgPct, std::nullopt, "effect_o_physDmg%", "physical", "life"),
          Iv("cooldownRate%", SpellCDRatePct, std::nullopt, "effect_spellCDRate%", "spell")};
}
void ItemRazorSharpWand::Describe(tamsel::Type<ItemRazorSharpWand>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemSavageKatana::_IVs() const {
  return {Iv("criticalChance+", PhysCritChanceBonusBase, PhysCritChanceBonusPL,
             "effect_+physCritChance+_+lvl", "physical"),
          Iv("criticalMultiplier%", PhysCritDmgBase, PhysCritDmgPL, "effect_+physCritDmg%_+lvl",
             "physical")};
}
void ItemSavageKatana::Describe(tamsel::Type<ItemSavageKatana>& type) { type.Base<ItemWithIVs>(); }

// Quality is fixed here, while the other items with a quality entry give it a level part, so its
// key is the plain effect_itemQuality%.
Item::IVs ItemScrapHeap::_IVs() const {
  return {Iv("itemFrequency%", ItemFreqPct, std::nullopt, "effect_itemFreq%"),
          Iv("itemQuality%", ItemQualityPct, std::nullopt, "effect_itemQuality%", nullptr, nullptr,
             true)};
}
void ItemScrapHeap::Describe(tamsel::Type<ItemScrapHeap>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemSecretHoard::_IVs() const {
  return {Iv("itemFrequency%", ItemFreqPct, std::nullopt, "effect_itemFreq%"),
          Iv("itemQuality%", ItemQualityPctBase, ItemQualityPctPL, "effect_+itemQuality%_+lvl")};
}
void ItemSecretHoard::Describe(tamsel::Type<ItemSecretHoard>& type) { type.Base<ItemWithIVs>(); }

// Flat damage with a level part, so both constants are amounts of life and not fractions.
Item::IVs ItemSparringSword::_IVs() const {
  return {Iv("o_change+", PhysDmgBonusBase, PhysDmgBonusPL, "effect_+o_physDmg+_--lvl", "physical",
             "life")};
}
void ItemSparringSword::Describe(tamsel::Type<ItemSparringSword>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemStormFocus::_IVs() const {
  return {
      Iv("o_change%", SpellDmgPctBase, SpellDmgPctPL, "effect_+o_spellDmg%_+lvl", "spell", "life")};
}
void ItemStormFocus::Describe(tamsel::Type<ItemStormFocus>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemTrainingWeapon::_IVs() const {
  return {Iv("cooldownRate%", PhysCDRatePctBase, PhysCDRatePctPL, "effect_+physCDRate%_--lvl",
             "physical")};
}
void ItemTrainingWeapon::Describe(tamsel::Type<ItemTrainingWeapon>& type) {
  type.Base<ItemWithIVs>();
}

// Item frequency and gold have level parts, while damage is fixed. Gold is named in the second
// filter place, with nullptr holding the first.
Item::IVs ItemTreasureMap::_IVs() const {
  return {Iv("itemFrequency%", ItemFreqPctBase, ItemFreqPctPL, "effect_+itemFreq%_+lvl"),
          Iv("i_change%", GoldPctBase, GoldPctPL, "effect_+i_gold%_+lvl", nullptr, "gold"),
          Iv("o_change%", DmgPct, std::nullopt, "effect_o_dmg%", nullptr, "life", true)};
}
void ItemTreasureMap::Describe(tamsel::Type<ItemTreasureMap>& type) { type.Base<ItemWithIVs>(); }

// The repeat cap entry ends in + and so adds to a count, unlike the percentage above it. It needs
// nullptr in the second filter place before the flag.
Item::IVs ItemViperFang::_IVs() const {
  return {Iv("cooldownRate%", PhysCDRatePctBase, PhysCDRatePctPL, "effect_+physCDRate%_+lvl",
             "physical"),
          Iv("repeatCap+", MultistrikeBonus, std::nullopt, "effect_physRepeatCap", "physical",
             nullptr, true)};
}
void ItemViperFang::Describe(tamsel::Type<ItemViperFang>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemVoodooDoll::_IVs() const {
  return {Iv("criticalChance+", SpellCritChanceBonusBase, SpellCritChanceBonusPL,
             "effect_+spellCritChance+_+lvl", "spell"),
          Iv("criticalMultiplier%", SpellCritDmgBase, SpellCritDmgPL, "effect_+spellCritDmg%_+lvl",
             "spell")};
}
void ItemVoodooDoll::Describe(tamsel::Type<ItemVoodooDoll>& type) { type.Base<ItemWithIVs>(); }

// Experience uses i_change% with its target in the second filter place, the same form as gold in
// ItemTreasureMap, but with a _--lvl key.
Item::IVs ItemWiseMonksTeachings::_IVs() const {
  return {Iv("i_change%", ExperiencePctBase, ExperiencePctPL, "effect_+i_xp%_--lvl", nullptr,
             "experience"),
          Iv("o_change%", DmgPct, std::nullopt, "effect_o_dmg%", nullptr, "life", true)};
}
void ItemWiseMonksTeachings::Describe(tamsel::Type<ItemWiseMonksTeachings>& type) {
  type.Base<ItemWithIVs>();
}

}  // namespace tamsel
