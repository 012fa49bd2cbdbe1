/*
 * Builds the stat modifiers of 46 simple items, each from amounts its class names. _IVs() makes
 * new modifier objects on each call: ItemWithIVs keeps one list for descriptions and asks for
 * another whenever a spawned copy applies its effect. Each modifier goes through Iv(), which takes
 * the stat key, the base amount, the per-level amount or nullopt, the description key, and then an
 * optional category and resource. Each Describe() only names ItemWithIVs as the base.
 */
#include "items/stat/stat_items_rarity0.h"

#include "platform/data/type.h"

namespace tamsel {

Item::IVs ItemAmuletOfGreed::_IVs() const {
  // The nullptr holds the place of the category, which Iv() turns into an empty Name. Left out,
  // "gold" would slide into that place and become a category with no resource.
  return {Iv("i_change%", GoldPctBase, GoldPctPL, "effect_+i_gold%_+lvl", nullptr, "gold")};
}
// Adds no fields of its own. The base named here leads on to Item, whose Describe() lists the icon
// and the custom description, and the same holds for the other items below.
void ItemAmuletOfGreed::Describe(tamsel::Type<ItemAmuletOfGreed>& type) {
  type.Base<ItemWithIVs>();
}

// nullopt leaves the modifier without a per-level part, so the amount is the same at every carrier
// level. The category is "spell", and the resource is left to its default of none.
Item::IVs ItemBeginnersSpellbook::_IVs() const {
  return {Iv("criticalChance+", SpellCritChanceBonus, std::nullopt, "effect_spellCritChance+",
             "spell")};
}
void ItemBeginnersSpellbook::Describe(tamsel::Type<ItemBeginnersSpellbook>& type) {
  type.Base<ItemWithIVs>();
}

// Damage is written as a change of life, so "life" is the resource and "physical" the category
// that sets it apart from spell damage.
Item::IVs ItemBigClaymore::_IVs() const {
  return {Iv("o_change+", PhysDmgBonus, std::nullopt, "effect_o_physDmg+", "physical", "life")};
}
void ItemBigClaymore::Describe(tamsel::Type<ItemBigClaymore>& type) { type.Base<ItemWithIVs>(); }

// The key ends in % where the Big Claymore's ends in +, and a per-level amount joins the base, so
// this bonus follows the carrier's level.
Item::IVs ItemBrandistock::_IVs() const {
  return {
      Iv("o_change%", PhysDmgPctBase, PhysDmgPctPL, "effect_+o_physDmg%_+lvl", "physical", "life")};
}
void ItemBrandistock::Describe(tamsel::Type<ItemBrandistock>& type) { type.Base<ItemWithIVs>(); }

// A cooldown rate concerns no resource, so the call stops at the category.
Item::IVs ItemBrassKnuckles::_IVs() const {
  return {Iv("cooldownRate%", PhysCDRatePctBase, PhysCDRatePctPL, "effect_+physCDRate%_+lvl",
             "physical")};
}
void ItemBrassKnuckles::Describe(tamsel::Type<ItemBrassKnuckles>& type) {
  type.Base<ItemWithIVs>();
}

// Neither category nor resource is given; both default to nullptr and reach the modifier as empty
// names.
Item::IVs ItemCheapTrinket::_IVs() const {
  return {Iv("itemFrequency%", ItemFreqPctBase, ItemFreqPctPL, "effect_+itemFreq%_+lvl")};
}
void ItemCheapTrinket::Describe(tamsel::Type<ItemCheapTrinket>& type) { type.Base<ItemWithIVs>(); }

// The Brandistock's modifier with "spell" for "physical". The category and the description key
// must change together, or the text would promise the wrong kind of damage.
Item::IVs ItemCrystalWand::_IVs() const {
  return {
      Iv("o_change%", SpellDmgPctBase, SpellDmgPctPL, "effect_+o_spellDmg%_+lvl", "spell", "life")};
}
void ItemCrystalWand::Describe(tamsel::Type<ItemCrystalWand>& type) { type.Base<ItemWithIVs>(); }

// Has the same keys as the Brass Knuckles, so only the amounts can set the two apart.
Item::IVs ItemDeadlyKatar::_IVs() const {
  return {Iv("cooldownRate%", PhysCDRatePctBase, PhysCDRatePctPL, "effect_+physCDRate%_+lvl",
             "physical")};
}
void ItemDeadlyKatar::Describe(tamsel::Type<ItemDeadlyKatar>& type) { type.Base<ItemWithIVs>(); }

// A fixed amount goes with a description key without "+lvl". The Ring of Chance uses the same stat
// key with a per-level amount and so needs the other text.
Item::IVs ItemDullRing::_IVs() const {
  return {Iv("triggerFrequency%", TriggerFreqPct, std::nullopt, "effect_triggerFreq%")};
}
void ItemDullRing::Describe(tamsel::Type<ItemDullRing>& type) { type.Base<ItemWithIVs>(); }

// Follows the carrier's level, unlike the Beginner's Spellbook with the same stat key: a second
// amount replaces nullopt, and the description key changes to the "+lvl" form.
Item::IVs ItemEnchantedTalisman::_IVs() const {
  return {Iv("criticalChance+", SpellCritChanceBonusBase, SpellCritChanceBonusPL,
             "effect_+spellCritChance+_+lvl", "spell")};
}
void ItemEnchantedTalisman::Describe(tamsel::Type<ItemEnchantedTalisman>& type) {
  type.Base<ItemWithIVs>();
}

// Shares its keys with the Cheap Trinket, the Looking Glass and the Lucky Charm; a change to the
// stat key has to be made in all four.
Item::IVs ItemFourLeafClover::_IVs() const {
  return {Iv("itemFrequency%", ItemFreqPctBase, ItemFreqPctPL, "effect_+itemFreq%_+lvl")};
}
void ItemFourLeafClover::Describe(tamsel::Type<ItemFourLeafClover>& type) {
  type.Base<ItemWithIVs>();
}

// One of five items with this gold modifier, beside the Amulet of Greed, the Ladybug Brooch, the
// Lucky Coin and the Poor Man's Satchel.
Item::IVs ItemGoldenPendant::_IVs() const {
  return {Iv("i_change%", GoldPctBase, GoldPctPL, "effect_+i_gold%_+lvl", nullptr, "gold")};
}
void ItemGoldenPendant::Describe(tamsel::Type<ItemGoldenPendant>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemGreatSword::_IVs() const {
  return {Iv("o_change+", PhysDmgBonus, std::nullopt, "effect_o_physDmg+", "physical", "life")};
}
void ItemGreatSword::Describe(tamsel::Type<ItemGreatSword>& type) { type.Base<ItemWithIVs>(); }

// The "spell" form of the cooldown rate is a fixed amount here, while the "physical" items in this
// file give theirs a per-level part.
Item::IVs ItemHastyScribbles::_IVs() const {
  return {Iv("cooldownRate%", SpellCDRatePct, std::nullopt, "effect_spellCDRate%", "spell")};
}
void ItemHastyScribbles::Describe(tamsel::Type<ItemHastyScribbles>& type) {
  type.Base<ItemWithIVs>();
}

// Two modifiers, and their order shows: Description() joins the lines in list order, so maximum
// mana stands above regeneration.
Item::IVs ItemHolySceptre::_IVs() const {
  return {Iv("max%", MaxManaPct, std::nullopt, "effect_maxMana%", nullptr, "mana"),
          Iv("i_change%", ManaRegenPct, std::nullopt, "effect_manaRegeneration%", "regeneration",
             "mana")};
}
void ItemHolySceptre::Describe(tamsel::Type<ItemHolySceptre>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemIronTippedLance::_IVs() const {
  return {
      Iv("o_change%", PhysDmgPctBase, PhysDmgPctPL, "effect_+o_physDmg%_+lvl", "physical", "life")};
}
void ItemIronTippedLance::Describe(tamsel::Type<ItemIronTippedLance>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemLadybugBrooch::_IVs() const {
  return {Iv("i_change%", GoldPctBase, GoldPctPL, "effect_+i_gold%_+lvl", nullptr, "gold")};
}
void ItemLadybugBrooch::Describe(tamsel::Type<ItemLadybugBrooch>& type) {
  type.Base<ItemWithIVs>();
}

// The same pair as the Holy Sceptre. Apply() stores a handle for each modifier and Disabled()
// disposes both, so the two come and go together.
Item::IVs ItemLongSleevedRobes::_IVs() const {
  return {Iv("max%", MaxManaPct, std::nullopt, "effect_maxMana%", nullptr, "mana"),
          Iv("i_change%", ManaRegenPct, std::nullopt, "effect_manaRegeneration%", "regeneration",
             "mana")};
}
void ItemLongSleevedRobes::Describe(tamsel::Type<ItemLongSleevedRobes>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemLookingGlass::_IVs() const {
  return {Iv("itemFrequency%", ItemFreqPctBase, ItemFreqPctPL, "effect_+itemFreq%_+lvl")};
}
void ItemLookingGlass::Describe(tamsel::Type<ItemLookingGlass>& type) { type.Base<ItemWithIVs>(); }

// Spell damage by percentage, also a change of "life"; the Crystal Wand, the Premium Staff, the
// Sturdy Shillelagh and the Wizard's Staff use the same keys.
Item::IVs ItemLowQualityWand::_IVs() const {
  return {
      Iv("o_change%", SpellDmgPctBase, SpellDmgPctPL, "effect_+o_spellDmg%_+lvl", "spell", "life")};
}
void ItemLowQualityWand::Describe(tamsel::Type<ItemLowQualityWand>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemLuckyCharm::_IVs() const {
  return {Iv("itemFrequency%", ItemFreqPctBase, ItemFreqPctPL, "effect_+itemFreq%_+lvl")};
}
void ItemLuckyCharm::Describe(tamsel::Type<ItemLuckyCharm>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemLuckyCoin::_IVs() const {
  return {Iv("i_change%", GoldPctBase, GoldPctPL, "effect_+i_gold%_+lvl", nullptr, "gold")};
}
void ItemLuckyCoin::Describe(tamsel::Type<ItemLuckyCoin>& type) { type.Base<ItemWithIVs>(); }

// Fixed like the Beginner's Spellbook, so the description key is the one without "+lvl".
Item::IVs ItemMagicalLantern::_IVs() const {
  return {Iv("criticalChance+", SpellCritChanceBonus, std::nullopt, "effect_spellCritChance+",
             "spell")};
}
void ItemMagicalLantern::Describe(tamsel::Type<ItemMagicalLantern>& type) {
  type.Base<ItemWithIVs>();
}

// The "physical" counterpart of the Enchanted Talisman: same stat key, other category, and a
// description key to match.
Item::IVs ItemMassiveMace::_IVs() const {
  return {Iv("criticalChance+", PhysCritChanceBase, PhysCritChancePL,
             "effect_+physCritChance+_+lvl", "physical")};
}
void ItemMassiveMace::Describe(tamsel::Type<ItemMassiveMace>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemMorningStar::_IVs() const {
  return {Iv("criticalChance+", PhysCritChanceBase, PhysCritChancePL,
             "effect_+physCritChance+_+lvl", "physical")};
}
void ItemMorningStar::Describe(tamsel::Type<ItemMorningStar>& type) { type.Base<ItemWithIVs>(); }

// Experience is raised as gold is, through "i_change%" with the resource named and no category,
// but by a fixed amount.
Item::IVs ItemOldTimeyManuscript::_IVs() const {
  return {Iv("i_change%", ExperiencePct, std::nullopt, "effect_i_xp%", nullptr, "experience")};
}
void ItemOldTimeyManuscript::Describe(tamsel::Type<ItemOldTimeyManuscript>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemPointyDagger::_IVs() const {
  return {Iv("cooldownRate%", PhysCDRatePctBase, PhysCDRatePctPL, "effect_+physCDRate%_+lvl",
             "physical")};
}
void ItemPointyDagger::Describe(tamsel::Type<ItemPointyDagger>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemPoorMansSatchel::_IVs() const {
  return {Iv("i_change%", GoldPctBase, GoldPctPL, "effect_+i_gold%_+lvl", nullptr, "gold")};
}
void ItemPoorMansSatchel::Describe(tamsel::Type<ItemPoorMansSatchel>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemPremiumStaff::_IVs() const {
  return {
      Iv("o_change%", SpellDmgPctBase, SpellDmgPctPL, "effect_+o_spellDmg%_+lvl", "spell", "life")};
}
void ItemPremiumStaff::Describe(tamsel::Type<ItemPremiumStaff>& type) { type.Base<ItemWithIVs>(); }

// Has a per-level amount, so it takes the "+lvl" text that the Dull Ring does without.
Item::IVs ItemRingOfChance::_IVs() const {
  return {
      Iv("triggerFrequency%", TriggerFreqPctBase, TriggerFreqPctPL, "effect_+triggerFreq%_+lvl")};
}
void ItemRingOfChance::Describe(tamsel::Type<ItemRingOfChance>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemRustySword::_IVs() const {
  return {Iv("o_change+", PhysDmgBonus, std::nullopt, "effect_o_physDmg+", "physical", "life")};
}
void ItemRustySword::Describe(tamsel::Type<ItemRustySword>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemScrollOfWisdom::_IVs() const {
  return {Iv("i_change%", ExperiencePct, std::nullopt, "effect_i_xp%", nullptr, "experience")};
}
void ItemScrollOfWisdom::Describe(tamsel::Type<ItemScrollOfWisdom>& type) {
  type.Base<ItemWithIVs>();
}

// Same keys as the Scroll of Wisdom and the Old-Timey Manuscript; the three can differ only in
// ExperiencePct.
Item::IVs ItemSharpQuill::_IVs() const {
  return {Iv("i_change%", ExperiencePct, std::nullopt, "effect_i_xp%", nullptr, "experience")};
}
void ItemSharpQuill::Describe(tamsel::Type<ItemSharpQuill>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemSharpSabre::_IVs() const {
  return {Iv("o_change+", PhysDmgBonus, std::nullopt, "effect_o_physDmg+", "physical", "life")};
}
void ItemSharpSabre::Describe(tamsel::Type<ItemSharpSabre>& type) { type.Base<ItemWithIVs>(); }

// The third and last item here with two modifiers, after the Holy Sceptre and the Long-Sleeved
// Robes; the others in this file have one.
Item::IVs ItemSmallRod::_IVs() const {
  return {Iv("max%", MaxManaPct, std::nullopt, "effect_maxMana%", nullptr, "mana"),
          Iv("i_change%", ManaRegenPct, std::nullopt, "effect_manaRegeneration%", "regeneration",
             "mana")};
}
void ItemSmallRod::Describe(tamsel::Type<ItemSmallRod>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemSorcerersHat::_IVs() const {
  return {Iv("criticalChance+", SpellCritChanceBonusBase, SpellCritChanceBonusPL,
             "effect_+spellCritChance+_+lvl", "spell")};
}
void ItemSorcerersHat::Describe(tamsel::Type<ItemSorcerersHat>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemSpeedyInscription::_IVs() const {
  return {Iv("cooldownRate%", SpellCDRatePct, std::nullopt, "effect_spellCDRate%", "spell")};
}
void ItemSpeedyInscription::Describe(tamsel::Type<ItemSpeedyInscription>& type) {
  type.Base<ItemWithIVs>();
}

// A fixed chance, where the Massive Mace and the Morning Star add a per-level part to the same
// stat.
Item::IVs ItemSpikyMace::_IVs() const {
  return {
      Iv("criticalChance+", PhysCritChance, std::nullopt, "effect_physCritChance+", "physical")};
}
void ItemSpikyMace::Describe(tamsel::Type<ItemSpikyMace>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemStarSignet::_IVs() const {
  return {
      Iv("triggerFrequency%", TriggerFreqPctBase, TriggerFreqPctPL, "effect_+triggerFreq%_+lvl")};
}
void ItemStarSignet::Describe(tamsel::Type<ItemStarSignet>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemStrangeJewels::_IVs() const {
  return {
      Iv("triggerFrequency%", TriggerFreqPctBase, TriggerFreqPctPL, "effect_+triggerFreq%_+lvl")};
}
void ItemStrangeJewels::Describe(tamsel::Type<ItemStrangeJewels>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemSturdyShillelagh::_IVs() const {
  return {
      Iv("o_change%", SpellDmgPctBase, SpellDmgPctPL, "effect_+o_spellDmg%_+lvl", "spell", "life")};
}
void ItemSturdyShillelagh::Describe(tamsel::Type<ItemSturdyShillelagh>& type) {
  type.Base<ItemWithIVs>();
}

// A single modifier like the Rusty Sword's: the bonus comes from this class's own PhysDmgBonus,
// not from applying the other sword's twice.
Item::IVs ItemTwoRustySwords::_IVs() const {
  return {Iv("o_change+", PhysDmgBonus, std::nullopt, "effect_o_physDmg+", "physical", "life")};
}
void ItemTwoRustySwords::Describe(tamsel::Type<ItemTwoRustySwords>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemWarPike::_IVs() const {
  return {
      Iv("o_change%", PhysDmgPctBase, PhysDmgPctPL, "effect_+o_physDmg%_+lvl", "physical", "life")};
}
void ItemWarPike::Describe(tamsel::Type<ItemWarPike>& type) { type.Base<ItemWithIVs>(); }

Item::IVs ItemWizardsStaff::_IVs() const {
  return {
      Iv("o_change%", SpellDmgPctBase, SpellDmgPctPL, "effect_+o_spellDmg%_+lvl", "spell", "life")};
}
void ItemWizardsStaff::Describe(tamsel::Type<ItemWizardsStaff>& type) { type.Base<ItemWithIVs>(); }

// Built like the Spiky Mace, with nullopt and the text without "+lvl".
Item::IVs ItemWoodenClub::_IVs() const {
  return {
      Iv("criticalChance+", PhysCritChance, std::nullopt, "effect_physCritChance+", "physical")};
}
void ItemWoodenClub::Describe(tamsel::Type<ItemWoodenClub>& type) { type.Base<ItemWithIVs>(); }

// Joins the Brandistock, the Iron-Tipped Lance and the War Pike in percentage physical damage that
// follows the carrier's level.
Item::IVs ItemWoodenSpear::_IVs() const {
  return {
      Iv("o_change%", PhysDmgPctBase, PhysDmgPctPL, "effect_+o_physDmg%_+lvl", "physical", "life")};
}
void ItemWoodenSpear::Describe(tamsel::Type<ItemWoodenSpear>& type) { type.Base<ItemWithIVs>(); }

}  // namespace tamsel
