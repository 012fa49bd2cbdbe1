/*
 * Declares the stat items that report rarity tier 2, as final classes holding constants and fixed
 * answers, with the modifier lists built in the matching source file. The constants are passed
 * there by name, so changing a number here changes the effect without touching that code, but
 * giving a flat amount a level slope needs an edit in both places. Several items come in spell and
 * physical pairs with equal numbers. Most set only the wave at which they open and leave the
 * closing bound to the base class.
 */
#pragma once

#include <string>

#include "items/model/item.h"

namespace tamsel {

// The rare stat items, built like the common ones.

class ItemBraingeyser final : public ItemWithIVs {
 public:
  // The cap is a whole count of repeats and the chance a fraction, despite sharing one float
  // declaration: two more repeats allowed, at 30 points less chance. An item that supplies chance,
  // such as ItemFlaskOfGenius with its 0.1, offsets part of that loss.
  static constexpr float MulticastCapBonus = 2, MulticastChancePct = -0.3f;
  std::string Key() const override { return "item_braingeyser"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 66; }
  static void Describe(tamsel::Type<ItemBraingeyser>& type);

 protected:
  IVs _IVs() const override;
};

class ItemChieftainsWarhammer final : public ItemWithIVs {
 public:
  // The damage is negative because it is applied as a change to life, and it is flat. The critical
  // chance grows from 0.025 to 0.05 after 25 steps.
  static constexpr float PhysDmgBonus = -360, PhysCritChanceBase = 0.025f,
                         PhysCritChancePL = 0.001f;
  std::string Key() const override { return "item_chieftainsWarhammer"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 66; }
  static void Describe(tamsel::Type<ItemChieftainsWarhammer>& type);

 protected:
  IVs _IVs() const override;
};

class ItemFlameSword final : public ItemWithIVs {
 public:
  // The chance is flat at 5 points, and the multiplier part grows very slowly, from 0.15 to 0.175
  // after 25 steps. ItemMiniatureStormCloud has the same numbers for spells.
  static constexpr float PhysCritChance = 0.05f, PhysCritMultBase = 0.15f, PhysCritMultPL = 0.001f;
  std::string Key() const override { return "item_flameSword"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 60; }
  static void Describe(tamsel::Type<ItemFlameSword>& type);

 protected:
  IVs _IVs() const override;
};

class ItemFlaskOfGenius final : public ItemWithIVs {
 public:
  // Raises the cap by one and the chance by 10 points together, so the item works without another
  // source of either.
  static constexpr float MulticastCapBonus = 1, MulticastChancePct = 0.1f;
  std::string Key() const override { return "item_flaskOfGenius"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 54; }
  static void Describe(tamsel::Type<ItemFlaskOfGenius>& type);

 protected:
  IVs _IVs() const override;
};

class ItemHelmOfLoki final : public ItemWithIVs {
 public:
  // The gain grows from 0.5 to 0.75 after 25 steps, while both losses stay at 15. The damage loss
  // is a percentage, but the critical chance loss is taken in points, so a carrier with less than
  // 0.15 chance is pushed below zero in the plain sum.
  static constexpr float SpellCDRatePctBase = 0.5f, SpellCDRatePctPL = 0.01f, SpellDmgPct = -0.15f,
                         SpellCritChance = -0.15f;
  std::string Key() const override { return "item_helmOfLoki"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 60; }
  static void Describe(tamsel::Type<ItemHelmOfLoki>& type);

 protected:
  IVs _IVs() const override;
};

class ItemMiniatureStormCloud final : public ItemWithIVs {
 public:
  static constexpr float SpellCritChance = 0.05f, SpellCritMultBase = 0.15f,
                         SpellCritMultPL = 0.001f;
  std::string Key() const override { return "item_miniatureStormCloud"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 60; }
  static void Describe(tamsel::Type<ItemMiniatureStormCloud>& type);

 protected:
  IVs _IVs() const override;
};

class ItemNinjaStar final : public ItemWithIVs {
 public:
  // Matches ItemFlaskOfGenius, for physical attacks, and opens at the same wave.
  static constexpr float MultistrikeCapBonus = 1, MultistrikeChancePct = 0.1f;
  std::string Key() const override { return "item_ninjaStar"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 54; }
  static void Describe(tamsel::Type<ItemNinjaStar>& type);

 protected:
  IVs _IVs() const override;
};

class ItemOverflowingChalice final : public ItemWithIVs {
 public:
  // The maximum gains 250 percent, and the -1 is a full 100 percent off the regeneration rate, not
  // one point of mana. Other regeneration percentages are needed to make up for it, unless the
  // carrier is immune to penalties.
  static constexpr float MaxManaPct = 2.5f, ManaRegenPct = -1;
  std::string Key() const override { return "item_overflowingChalice"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 60; }
  // Zero as in ItemBottleOMana; the other items of this tier inherit their weight.
  float Weight() const override { return 0; }
  static void Describe(tamsel::Type<ItemOverflowingChalice>& type);

 protected:
  IVs _IVs() const override;
};

class ItemPowerstone final : public ItemWithIVs {
 public:
  // Both pairs have a base 25 times the slope, so both bonuses double after 25 steps, to 0.4 and
  // 0.05.
  static constexpr float SpellDmgPctBase = 0.2f, SpellDmgPctPL = 0.008f,
                         SpellCritChanceBase = 0.025f, SpellCritChancePL = 0.001f;
  std::string Key() const override { return "item_powerstone"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 66; }
  static void Describe(tamsel::Type<ItemPowerstone>& type);

 protected:
  IVs _IVs() const override;
};

class ItemSenseisFavouriteShurikens final : public ItemWithIVs {
 public:
  // Holds the same values as ItemBraingeyser, so the physical and spell versions stay balanced
  // against each other.
  static constexpr float MultistrikeCapBonus = 2, MultistrikeChancePct = -0.3f;
  std::string Key() const override { return "item_senseisFavouriteShurikens"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 66; }
  static void Describe(tamsel::Type<ItemSenseisFavouriteShurikens>& type);

 protected:
  IVs _IVs() const override;
};

class ItemSigilOfSnobbery final : public ItemWithIVs {
 public:
  // Both amounts are flat. The frequency loss is the flagged side of the trade, so immunity to
  // penalties leaves a clean 70 percent quality gain.
  static constexpr float ItemQualityPct = 0.7f, ItemFreqPct = -0.3f;
  std::string Key() const override { return "item_sigilOfSnobbery"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 42; }
  static void Describe(tamsel::Type<ItemSigilOfSnobbery>& type);

 protected:
  IVs _IVs() const override;
};

class ItemSpellcraftersLens final : public ItemWithIVs {
 public:
  // The frequency slope is twice the damage slope from an equal start, so after 25 steps frequency
  // is 0.2 and damage 0.15.
  static constexpr float SpellDmgPctBase = 0.1f, SpellDmgPctPL = 0.002f, ItemFreqPctBase = 0.1f,
                         ItemFreqPctPL = 0.004f;
  std::string Key() const override { return "item_spellcraftersLens"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 24; }
  // This item and ItemStrongarmCudgel are the two in this header that set a closing wave, and they
  // share the window from 24 to 96.
  int UnavailableAfterWaveNumber() const override { return 96; }
  static void Describe(tamsel::Type<ItemSpellcraftersLens>& type);

 protected:
  IVs _IVs() const override;
};

class ItemStrongarmCudgel final : public ItemWithIVs {
 public:
  // Gold is the larger part: it starts at 0.3 and reaches 0.3 + 25 * 0.012 = 0.6, while the damage
  // goes from 0.1 to 0.15 over the same steps.
  static constexpr float PhysDmgPctBase = 0.1f, PhysDmgPctPL = 0.002f, GoldPctBase = 0.3f,
                         GoldPctPL = 0.012f;
  std::string Key() const override { return "item_strongarmCudgel"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 24; }
  int UnavailableAfterWaveNumber() const override { return 96; }
  static void Describe(tamsel::Type<ItemStrongarmCudgel>& type);

 protected:
  IVs _IVs() const override;
};

}  // namespace tamsel
