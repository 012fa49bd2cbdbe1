/*
 * Declares the common stat items as small final classes over ItemWithIVs. Each class sets
 * compile-time amounts beside overrides for its key and, where needed, its wave limits and weight;
 * _IVs turns the amounts into modifiers, and Describe works on the type object it is handed. The
 * classes add no instance fields, so balancing means editing the constants and wave numbers here.
 * Classes that share an amount name form a ladder, in which an item that opens later carries equal
 * or larger amounts than the ones before it. Any change to one value should therefore be weighed
 * against its neighbours in the same ladder.
 */
#pragma once

#include <string>

#include "items/model/item.h"

namespace tamsel {

// The common stat items. Each states its amounts as properties and builds its modifiers from
// them; the wave window, rarity and weight are overridden only where they differ from an item's.

class ItemAmuletOfGreed final : public ItemWithIVs {
 public:
  // Pct amounts are fractions, so 0.15f stands for 15 percent. A Base and PL pair belongs
  // together: the first is the starting amount and the second the part tied to level. As static
  // constexpr members they are implicitly inline, so no separate definition is needed even if one
  // is bound to a reference.
  static constexpr float GoldPctBase = 0.15f, GoldPctPL = 0.003f;
  std::string Key() const override { return "item_amuletOfGreed"; }
  // With both limits overridden the window runs from wave 12 to wave 60. An item that overrides
  // just one of them takes the other limit from its base class.
  int AvailableAtWaveNumber() const override { return 12; }
  int UnavailableAfterWaveNumber() const override { return 60; }
  // Static, because it describes the class as a whole and has no item to read from. The parameter
  // is tied to this exact class, so another item's type object will not compile here.
  static void Describe(tamsel::Type<ItemAmuletOfGreed>& type);

 protected:
  // Protected, so code outside the hierarchy cannot call it on an item and has to go through
  // whatever the base class exposes.
  IVs _IVs() const override;
};

// First step of the spell critical chance ladder, at a fixed 0.025. The start wave is inherited,
// and the item drops out after wave 48, by which time stronger steps have opened at 12 and 36.
class ItemBeginnersSpellbook final : public ItemWithIVs {
 public:
  static constexpr float SpellCritChanceBonus = 0.025f;
  std::string Key() const override { return "item_beginnersSpellbook"; }
  int UnavailableAfterWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemBeginnersSpellbook>& type);

 protected:
  IVs _IVs() const override;
};

// Fourth step of the flat physical damage ladder, which doubles each time: -10, -20, -40, -80,
// -160.
class ItemBigClaymore final : public ItemWithIVs {
 public:
  // Negative on purpose: damage is expressed as a change to life, so a larger hit is a lower
  // number. Flipping the sign would turn the bonus around.
  static constexpr float PhysDmgBonus = -80;
  std::string Key() const override { return "item_bigClaymore"; }
  int AvailableAtWaveNumber() const override { return 36; }
  static void Describe(tamsel::Type<ItemBigClaymore>& type);

 protected:
  IVs _IVs() const override;
};

// Second step of the percentage physical damage ladder. Its level amount of 0.004 is twice that of
// ItemWoodenSpear, so the gap between the two widens with level as well as at the base.
class ItemBrandistock final : public ItemWithIVs {
 public:
  static constexpr float PhysDmgPctBase = 0.05f, PhysDmgPctPL = 0.004f;
  std::string Key() const override { return "item_brandistock"; }
  int AvailableAtWaveNumber() const override { return 12; }
  int UnavailableAfterWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemBrandistock>& type);

 protected:
  IVs _IVs() const override;
};

// Middle step of the physical cooldown rate ladder. It raises the base from 0.05 to 0.075 over
// ItemPointyDagger but keeps the same level amount, and it has no end wave of its own.
class ItemBrassKnuckles final : public ItemWithIVs {
 public:
  static constexpr float PhysCDRatePctBase = 0.075f, PhysCDRatePctPL = 0.001f;
  std::string Key() const override { return "item_brassKnuckles"; }
  int AvailableAtWaveNumber() const override { return 12; }
  static void Describe(tamsel::Type<ItemBrassKnuckles>& type);

 protected:
  IVs _IVs() const override;
};

// Lowest step of the item frequency ladder, whose bases climb by 0.03 at a time: 0.03, 0.06, 0.09,
// 0.12. The level amount also rises at each step, from 0.0015 to 0.004.
class ItemCheapTrinket final : public ItemWithIVs {
 public:
  static constexpr float ItemFreqPctBase = 0.03f, ItemFreqPctPL = 0.0015f;
  std::string Key() const override { return "item_cheapTrinket"; }
  int UnavailableAfterWaveNumber() const override { return 30; }
  static void Describe(tamsel::Type<ItemCheapTrinket>& type);

 protected:
  IVs _IVs() const override;
};

// Shares its 0.1 base with ItemSturdyShillelagh but has half the level amount, 0.002 against
// 0.004. It makes up for that by opening at wave 12 instead of 24.
class ItemCrystalWand final : public ItemWithIVs {
 public:
  static constexpr float SpellDmgPctBase = 0.1f, SpellDmgPctPL = 0.002f;
  std::string Key() const override { return "item_crystalWand"; }
  int AvailableAtWaveNumber() const override { return 12; }
  int UnavailableAfterWaveNumber() const override { return 60; }
  static void Describe(tamsel::Type<ItemCrystalWand>& type);

 protected:
  IVs _IVs() const override;
};

// Top of the physical cooldown rate ladder: base 0.1 and level amount 0.002, both twice those of
// ItemPointyDagger.
class ItemDeadlyKatar final : public ItemWithIVs {
 public:
  static constexpr float PhysCDRatePctBase = 0.1f, PhysCDRatePctPL = 0.002f;
  std::string Key() const override { return "item_deadlyKatar"; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemDeadlyKatar>& type);

 protected:
  IVs _IVs() const override;
};

// Lowest trigger frequency step and the only one in that ladder with a fixed amount, which is why
// it has a single constant instead of a Base and PL pair.
class ItemDullRing final : public ItemWithIVs {
 public:
  static constexpr float TriggerFreqPct = 0.05f;
  std::string Key() const override { return "item_dullRing"; }
  int UnavailableAfterWaveNumber() const override { return 30; }
  static void Describe(tamsel::Type<ItemDullRing>& type);

 protected:
  IVs _IVs() const override;
};

// Starts from the same 0.05 as ItemMagicalLantern, which opens 24 waves earlier. The difference is
// the added level amount of 0.001.
class ItemEnchantedTalisman final : public ItemWithIVs {
 public:
  static constexpr float SpellCritChanceBonusBase = 0.05f, SpellCritChanceBonusPL = 0.001f;
  std::string Key() const override { return "item_enchantedTalisman"; }
  int AvailableAtWaveNumber() const override { return 36; }
  static void Describe(tamsel::Type<ItemEnchantedTalisman>& type);

 protected:
  IVs _IVs() const override;
};

// Top of the item frequency ladder. It opens at wave 48 while ItemLuckyCharm is still offered up
// to wave 84, so the two overlap for a long stretch.
class ItemFourLeafClover final : public ItemWithIVs {
 public:
  static constexpr float ItemFreqPctBase = 0.12f, ItemFreqPctPL = 0.004f;
  std::string Key() const override { return "item_fourLeafClover"; }
  int AvailableAtWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemFourLeafClover>& type);

 protected:
  IVs _IVs() const override;
};

// Fourth gold step. Gold bases rise by 0.075 per step, here 0.225 + 0.075 = 0.3, while the level
// amount stays at 0.003 throughout the ladder.
class ItemGoldenPendant final : public ItemWithIVs {
 public:
  static constexpr float GoldPctBase = 0.3f, GoldPctPL = 0.003f;
  std::string Key() const override { return "item_goldenPendant"; }
  int AvailableAtWaveNumber() const override { return 36; }
  static void Describe(tamsel::Type<ItemGoldenPendant>& type);

 protected:
  IVs _IVs() const override;
};

// Last flat physical damage step, twice ItemBigClaymore and sixteen times ItemRustySword. The
// amount is negative for the same reason as there.
class ItemGreatSword final : public ItemWithIVs {
 public:
  static constexpr float PhysDmgBonus = -160;
  std::string Key() const override { return "item_greatSword"; }
  int AvailableAtWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemGreatSword>& type);

 protected:
  IVs _IVs() const override;
};

// The only item here that opens at wave 6. Its fixed 0.1 is half of what ItemSpeedyInscription
// gives from wave 36, and the two overlap until wave 48.
class ItemHastyScribbles final : public ItemWithIVs {
 public:
  static constexpr float SpellCDRatePct = 0.1f;
  std::string Key() const override { return "item_hastyScribbles"; }
  int AvailableAtWaveNumber() const override { return 6; }
  int UnavailableAfterWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemHastyScribbles>& type);

 protected:
  IVs _IVs() const override;
};

// Last step of the mana ladder, and the latest opening in the header at wave 60. Maximum mana
// grows by 0.15 per step (0.15, 0.3, 0.45) and regeneration by 0.1 (0.2, 0.3, 0.4).
class ItemHolySceptre final : public ItemWithIVs {
 public:
  static constexpr float MaxManaPct = 0.45f, ManaRegenPct = 0.4f;
  std::string Key() const override { return "item_holySceptre"; }
  int AvailableAtWaveNumber() const override { return 60; }
  // The three mana items are the only ones here that override the weight, and all three return
  // zero. Keep them in step if this changes, or one mana item will be treated differently from the
  // others.
  float Weight() const override { return 0; }
  static void Describe(tamsel::Type<ItemHolySceptre>& type);

 protected:
  IVs _IVs() const override;
};

// Doubles the base of ItemBrandistock, 0.05 to 0.1, with the same level amount, so its lead over
// that item does not depend on level.
class ItemIronTippedLance final : public ItemWithIVs {
 public:
  static constexpr float PhysDmgPctBase = 0.1f, PhysDmgPctPL = 0.004f;
  std::string Key() const override { return "item_ironTippedLance"; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemIronTippedLance>& type);

 protected:
  IVs _IVs() const override;
};

// Third gold step. Its window of 24 to 72 overlaps that of ItemAmuletOfGreed up to wave 60, so
// moving either limit changes how many gold items are on offer together.
class ItemLadybugBrooch final : public ItemWithIVs {
 public:
  static constexpr float GoldPctBase = 0.225f, GoldPctPL = 0.003f;
  std::string Key() const override { return "item_ladybugBrooch"; }
  int AvailableAtWaveNumber() const override { return 24; }
  int UnavailableAfterWaveNumber() const override { return 72; }
  static void Describe(tamsel::Type<ItemLadybugBrooch>& type);

 protected:
  IVs _IVs() const override;
};

// Middle mana step. Unlike ItemSmallRod it has no end wave override, so it remains alongside
// ItemHolySceptre once that opens.
class ItemLongSleevedRobes final : public ItemWithIVs {
 public:
  static constexpr float MaxManaPct = 0.3f, ManaRegenPct = 0.3f;
  std::string Key() const override { return "item_longSleevedRobes"; }
  int AvailableAtWaveNumber() const override { return 24; }
  float Weight() const override { return 0; }
  static void Describe(tamsel::Type<ItemLongSleevedRobes>& type);

 protected:
  IVs _IVs() const override;
};

// Second item frequency step. It leaves the start wave to the base class, as ItemCheapTrinket
// does, but lasts to wave 60 instead of 30.
class ItemLookingGlass final : public ItemWithIVs {
 public:
  static constexpr float ItemFreqPctBase = 0.06f, ItemFreqPctPL = 0.002f;
  std::string Key() const override { return "item_lookingGlass"; }
  int UnavailableAfterWaveNumber() const override { return 60; }
  static void Describe(tamsel::Type<ItemLookingGlass>& type);

 protected:
  IVs _IVs() const override;
};

// Lowest spell damage step. Its level amount matches that of ItemCrystalWand, so only the base,
// 0.05 against 0.1, separates the two.
class ItemLowQualityWand final : public ItemWithIVs {
 public:
  static constexpr float SpellDmgPctBase = 0.05f, SpellDmgPctPL = 0.002f;
  std::string Key() const override { return "item_lowQualityWand"; }
  int UnavailableAfterWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemLowQualityWand>& type);

 protected:
  IVs _IVs() const override;
};

// Uses limits found nowhere else in this header: it opens at 18 and closes at 84, which bridges
// the wait until ItemFourLeafClover opens at 48.
class ItemLuckyCharm final : public ItemWithIVs {
 public:
  static constexpr float ItemFreqPctBase = 0.09f, ItemFreqPctPL = 0.0025f;
  std::string Key() const override { return "item_luckyCharm"; }
  int AvailableAtWaveNumber() const override { return 18; }
  int UnavailableAfterWaveNumber() const override { return 84; }
  static void Describe(tamsel::Type<ItemLuckyCharm>& type);

 protected:
  IVs _IVs() const override;
};

// Top gold step, at five times the base of ItemPoorMansSatchel: 5 x 0.075 = 0.375.
class ItemLuckyCoin final : public ItemWithIVs {
 public:
  static constexpr float GoldPctBase = 0.375f, GoldPctPL = 0.003f;
  std::string Key() const override { return "item_luckyCoin"; }
  int AvailableAtWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemLuckyCoin>& type);

 protected:
  IVs _IVs() const override;
};

// Fixed critical chance with no level part. It has no end wave override, so it still sits beside
// ItemEnchantedTalisman after wave 36.
class ItemMagicalLantern final : public ItemWithIVs {
 public:
  static constexpr float SpellCritChanceBonus = 0.05f;
  std::string Key() const override { return "item_magicalLantern"; }
  int AvailableAtWaveNumber() const override { return 12; }
  static void Describe(tamsel::Type<ItemMagicalLantern>& type);

 protected:
  IVs _IVs() const override;
};

// Physical twin of ItemEnchantedTalisman: the same amounts and the same opening wave, applied to
// physical critical chance. Retuning one alone breaks the symmetry between the two sides.
class ItemMassiveMace final : public ItemWithIVs {
 public:
  static constexpr float PhysCritChanceBase = 0.05f, PhysCritChancePL = 0.001f;
  std::string Key() const override { return "item_massiveMace"; }
  int AvailableAtWaveNumber() const override { return 36; }
  static void Describe(tamsel::Type<ItemMassiveMace>& type);

 protected:
  IVs _IVs() const override;
};

// Adds 0.025 to the base of ItemMassiveMace and keeps its level amount. Its numbers and opening
// wave mirror those of ItemSorcerersHat.
class ItemMorningStar final : public ItemWithIVs {
 public:
  static constexpr float PhysCritChanceBase = 0.075f, PhysCritChancePL = 0.001f;
  std::string Key() const override { return "item_morningStar"; }
  int AvailableAtWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemMorningStar>& type);

 protected:
  IVs _IVs() const override;
};

// Last experience step. The three amounts are fixed and climb evenly: 0.2, 0.4, 0.6.
class ItemOldTimeyManuscript final : public ItemWithIVs {
 public:
  static constexpr float ExperiencePct = 0.6f;
  std::string Key() const override { return "item_oldTimeyManuscript"; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemOldTimeyManuscript>& type);

 protected:
  IVs _IVs() const override;
};

// Entry step for physical cooldown rate. It closes at wave 30, after both stronger items have
// opened at 12 and 24.
class ItemPointyDagger final : public ItemWithIVs {
 public:
  static constexpr float PhysCDRatePctBase = 0.05f, PhysCDRatePctPL = 0.001f;
  std::string Key() const override { return "item_pointyDagger"; }
  int UnavailableAfterWaveNumber() const override { return 30; }
  static void Describe(tamsel::Type<ItemPointyDagger>& type);

 protected:
  IVs _IVs() const override;
};

// Entry step for gold, whose base of 0.075 is also the increment used by the later gold items.
class ItemPoorMansSatchel final : public ItemWithIVs {
 public:
  static constexpr float GoldPctBase = 0.075f, GoldPctPL = 0.003f;
  std::string Key() const override { return "item_poorMansSatchel"; }
  int UnavailableAfterWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemPoorMansSatchel>& type);

 protected:
  IVs _IVs() const override;
};

// Fourth spell damage step, 0.05 above ItemSturdyShillelagh at the base and equal to it in the
// level amount.
class ItemPremiumStaff final : public ItemWithIVs {
 public:
  static constexpr float SpellDmgPctBase = 0.15f, SpellDmgPctPL = 0.004f;
  std::string Key() const override { return "item_premiumStaff"; }
  int AvailableAtWaveNumber() const override { return 36; }
  static void Describe(tamsel::Type<ItemPremiumStaff>& type);

 protected:
  IVs _IVs() const override;
};

// From this step on, trigger frequency has a level part: 0.075 at the base with 0.001, compared
// with a flat 0.05 on ItemDullRing.
class ItemRingOfChance final : public ItemWithIVs {
 public:
  static constexpr float TriggerFreqPctBase = 0.075f, TriggerFreqPctPL = 0.001f;
  std::string Key() const override { return "item_ringOfChance"; }
  int AvailableAtWaveNumber() const override { return 12; }
  int UnavailableAfterWaveNumber() const override { return 60; }
  static void Describe(tamsel::Type<ItemRingOfChance>& type);

 protected:
  IVs _IVs() const override;
};

// Starting value of the flat physical damage ladder. Because each later item doubles the one
// before, changing -10 alone breaks the ratio.
class ItemRustySword final : public ItemWithIVs {
 public:
  static constexpr float PhysDmgBonus = -10;
  std::string Key() const override { return "item_rustySword"; }
  int UnavailableAfterWaveNumber() const override { return 30; }
  static void Describe(tamsel::Type<ItemRustySword>& type);

 protected:
  IVs _IVs() const override;
};

// Opens at wave 12 and stays, so from wave 24 it is offered beside ItemOldTimeyManuscript with its
// larger amount.
class ItemScrollOfWisdom final : public ItemWithIVs {
 public:
  static constexpr float ExperiencePct = 0.4f;
  std::string Key() const override { return "item_scrollOfWisdom"; }
  int AvailableAtWaveNumber() const override { return 12; }
  static void Describe(tamsel::Type<ItemScrollOfWisdom>& type);

 protected:
  IVs _IVs() const override;
};

class ItemSharpQuill final : public ItemWithIVs {
 public:
  static constexpr float ExperiencePct = 0.2f;
  std::string Key() const override { return "item_sharpQuill"; }
  int UnavailableAfterWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemSharpQuill>& type);

 protected:
  IVs _IVs() const override;
};

// Last of the flat physical damage items to have an end wave; the two above it stay once opened.
class ItemSharpSabre final : public ItemWithIVs {
 public:
  static constexpr float PhysDmgBonus = -40;
  std::string Key() const override { return "item_sharpSabre"; }
  int AvailableAtWaveNumber() const override { return 24; }
  int UnavailableAfterWaveNumber() const override { return 72; }
  static void Describe(tamsel::Type<ItemSharpSabre>& type);

 protected:
  IVs _IVs() const override;
};

// First mana step, and the only one of the three with an end wave.
class ItemSmallRod final : public ItemWithIVs {
 public:
  static constexpr float MaxManaPct = 0.15f, ManaRegenPct = 0.2f;
  std::string Key() const override { return "item_smallRod"; }
  int UnavailableAfterWaveNumber() const override { return 48; }
  float Weight() const override { return 0; }
  static void Describe(tamsel::Type<ItemSmallRod>& type);

 protected:
  IVs _IVs() const override;
};

class ItemSorcerersHat final : public ItemWithIVs {
 public:
  static constexpr float SpellCritChanceBonusBase = 0.075f, SpellCritChanceBonusPL = 0.001f;
  std::string Key() const override { return "item_sorcerersHat"; }
  int AvailableAtWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemSorcerersHat>& type);

 protected:
  IVs _IVs() const override;
};

class ItemSpeedyInscription final : public ItemWithIVs {
 public:
  static constexpr float SpellCDRatePct = 0.2f;
  std::string Key() const override { return "item_speedyInscription"; }
  int AvailableAtWaveNumber() const override { return 36; }
  static void Describe(tamsel::Type<ItemSpeedyInscription>& type);

 protected:
  IVs _IVs() const override;
};

// Fixed at twice the amount of ItemWoodenClub, 0.05 against 0.025, mirroring the two lowest spell
// critical chance items.
class ItemSpikyMace final : public ItemWithIVs {
 public:
  static constexpr float PhysCritChance = 0.05f;
  std::string Key() const override { return "item_spikyMace"; }
  int AvailableAtWaveNumber() const override { return 12; }
  static void Describe(tamsel::Type<ItemSpikyMace>& type);

 protected:
  IVs _IVs() const override;
};

// Top trigger frequency step: half as much again as ItemStrangeJewels at the base, 0.15 against
// 0.1, with an equal level amount.
class ItemStarSignet final : public ItemWithIVs {
 public:
  static constexpr float TriggerFreqPctBase = 0.15f, TriggerFreqPctPL = 0.002f;
  std::string Key() const override { return "item_starSignet"; }
  int AvailableAtWaveNumber() const override { return 36; }
  static void Describe(tamsel::Type<ItemStarSignet>& type);

 protected:
  IVs _IVs() const override;
};

class ItemStrangeJewels final : public ItemWithIVs {
 public:
  static constexpr float TriggerFreqPctBase = 0.1f, TriggerFreqPctPL = 0.002f;
  std::string Key() const override { return "item_strangeJewels"; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemStrangeJewels>& type);

 protected:
  IVs _IVs() const override;
};

class ItemSturdyShillelagh final : public ItemWithIVs {
 public:
  static constexpr float SpellDmgPctBase = 0.1f, SpellDmgPctPL = 0.004f;
  std::string Key() const override { return "item_sturdyShillelagh"; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemSturdyShillelagh>& type);

 protected:
  IVs _IVs() const override;
};

class ItemTwoRustySwords final : public ItemWithIVs {
 public:
  static constexpr float PhysDmgBonus = -20;
  std::string Key() const override { return "item_twoRustySwords"; }
  int AvailableAtWaveNumber() const override { return 12; }
  int UnavailableAfterWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemTwoRustySwords>& type);

 protected:
  IVs _IVs() const override;
};

// Both amounts are 1.5 times those of ItemIronTippedLance: 0.1 to 0.15 and 0.004 to 0.006.
class ItemWarPike final : public ItemWithIVs {
 public:
  static constexpr float PhysDmgPctBase = 0.15f, PhysDmgPctPL = 0.006f;
  std::string Key() const override { return "item_warPike"; }
  int AvailableAtWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemWarPike>& type);

 protected:
  IVs _IVs() const override;
};

class ItemWizardsStaff final : public ItemWithIVs {
 public:
  static constexpr float SpellDmgPctBase = 0.2f, SpellDmgPctPL = 0.004f;
  std::string Key() const override { return "item_wizardsStaff"; }
  int AvailableAtWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemWizardsStaff>& type);

 protected:
  IVs _IVs() const override;
};

class ItemWoodenClub final : public ItemWithIVs {
 public:
  static constexpr float PhysCritChance = 0.025f;
  std::string Key() const override { return "item_woodenClub"; }
  int UnavailableAfterWaveNumber() const override { return 30; }
  static void Describe(tamsel::Type<ItemWoodenClub>& type);

 protected:
  IVs _IVs() const override;
};

// Entry step for percentage physical damage, with the smallest base and level amount of its
// ladder. It closes at wave 30, between the openings at 24 and 48.
class ItemWoodenSpear final : public ItemWithIVs {
 public:
  static constexpr float PhysDmgPctBase = 0.03f, PhysDmgPctPL = 0.002f;
  std::string Key() const override { return "item_woodenSpear"; }
  int UnavailableAfterWaveNumber() const override { return 30; }
  static void Describe(tamsel::Type<ItemWoodenSpear>& type);

 protected:
  IVs _IVs() const override;
};

}  // namespace tamsel
