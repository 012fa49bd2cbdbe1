/*
 * Gives ten aura items their data: when and where they enter the item pools, how far they reach,
 * whom they reach and by how much. `ItemController` reads tier, wave and weight from an item's
 * template to fill its pools; `ItemWithAuraIVs` reads radius, targets and aura key while it sets
 * up the sphere and the aura, and calls `_IVs` for the modifiers. The classes add no state of
 * their own, so balancing an item means changing a constant or a returned number here.
 */
#pragma once

#include <string>

#include "items/aura/item_with_aura_ivs.h"

namespace tamsel {

// The aura items: rare, from wave 30 on, each with one modifier for the units around its
// carrier and an aura key of its own, so that two copies of one item never add up.

class ItemAcademyPennant final : public ItemWithAuraIVs {
 public:
  // The base amount and the amount per level of the carrier, as fractions: 0.1 is 10%. The level
  // step is a twenty-fifth of the base, a ratio several items below share.
  static constexpr float ExperiencePctBase = 0.1f, ExperiencePctPL = 0.004f;
  std::string Key() const override { return "item_academyPennant"; }
  // Index of the pool the item is drawn from, counted from 0, and of the gamble price that selling
  // it lowers.
  int RarityTier() const override { return 2; }
  // Compared with the current wave plus one, so the item enters its pool when the update for wave
  // 29 runs.
  int AvailableAtWaveNumber() const override { return 30; }
  // Multiplied by the range of the item's own member: at a range factor of 1.25 the sphere gets a
  // radius of 15.
  float Radius() const override { return 12; }
  // Makes the aura check "isHero" before it takes a unit, and picks the hero wording of the radius
  // line.
  HeroMonster::Type Targets() const override { return HeroMonster::Type::Hero; }
  std::string AuraKey() const override { return "academyPennant"; }
  static void Describe(tamsel::Type<ItemAcademyPennant>& type);

 protected:
  IVs _IVs() const override;
};

class ItemDrumsOfWar final : public ItemWithAuraIVs {
 public:
  static constexpr float PhysCDRatePctBase = 0.05f, PhysCDRatePctPL = 0.002f;
  std::string Key() const override { return "item_drumsOfWar"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 30; }
  float Radius() const override { return 6; }
  HeroMonster::Type Targets() const override { return HeroMonster::Type::Hero; }
  std::string AuraKey() const override { return "drumsOfWar"; }
  static void Describe(tamsel::Type<ItemDrumsOfWar>& type);

 protected:
  IVs _IVs() const override;
};

class ItemEmblemOfValour final : public ItemWithAuraIVs {
 public:
  static constexpr float PhysDmgPctBase = 0.05f, PhysDmgPctPL = 0.002f;
  std::string Key() const override { return "item_emblemOfValour"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 30; }
  // A quarter of the pennant's reach; range bonuses scale it by the same factor, so the proportion
  // between the items stays.
  float Radius() const override { return 3; }
  HeroMonster::Type Targets() const override { return HeroMonster::Type::Hero; }
  std::string AuraKey() const override { return "emblemOfValour"; }
  static void Describe(tamsel::Type<ItemEmblemOfValour>& type);

 protected:
  IVs _IVs() const override;
};

class ItemMesmericOrb final : public ItemWithAuraIVs {
 public:
  static constexpr float TriggerFreqPctBase = 0.05f, TriggerFreqPctPL = 0.002f;
  std::string Key() const override { return "item_mesmericOrb"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 30; }
  float Radius() const override { return 12; }
  HeroMonster::Type Targets() const override { return HeroMonster::Type::Hero; }
  // Has to differ from the other items' aura keys: two items with one key would give a unit one
  // effect between them.
  std::string AuraKey() const override { return "mesmericOrb"; }
  static void Describe(tamsel::Type<ItemMesmericOrb>& type);

 protected:
  IVs _IVs() const override;
};

class ItemMoonstone final : public ItemWithAuraIVs {
 public:
  static constexpr float SpellDmgPctBase = 0.05f, SpellDmgPctPL = 0.002f;
  std::string Key() const override { return "item_moonstone"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 30; }
  float Radius() const override { return 3; }
  HeroMonster::Type Targets() const override { return HeroMonster::Type::Hero; }
  std::string AuraKey() const override { return "moonstone"; }
  static void Describe(tamsel::Type<ItemMoonstone>& type);

 protected:
  IVs _IVs() const override;
};

class ItemMysteriousOrb final : public ItemWithAuraIVs {
 public:
  static constexpr float SpellCDRatePctBase = 0.05f, SpellCDRatePctPL = 0.002f;
  // Differs from `AuraKey` by its "item_" prefix; the two are separate names, and the aura uses
  // only the other.
  std::string Key() const override { return "item_mysteriousOrb"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 30; }
  float Radius() const override { return 12; }
  HeroMonster::Type Targets() const override { return HeroMonster::Type::Hero; }
  std::string AuraKey() const override { return "mysteriousOrb"; }
  static void Describe(tamsel::Type<ItemMysteriousOrb>& type);

 protected:
  IVs _IVs() const override;
};

class ItemMysticalVortex final : public ItemWithAuraIVs {
 public:
  static constexpr float ManaRegenPctBase = 0.1f, ManaRegenPctPL = 0.004f;
  std::string Key() const override { return "item_mysticalVortex"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 30; }
  // Adds nothing to the total weight of its pool, although the item is still entered there at its
  // wave.
  float Weight() const override { return 0; }
  float Radius() const override { return 12; }
  HeroMonster::Type Targets() const override { return HeroMonster::Type::Hero; }
  std::string AuraKey() const override { return "mysticalVortex"; }
  static void Describe(tamsel::Type<ItemMysticalVortex>& type);

 protected:
  IVs _IVs() const override;
};

class ItemPocketSanctuary final : public ItemWithAuraIVs {
 public:
  // The only negative amounts among these items. The level step is a twentieth of the base,
  // steeper in proportion than the others.
  static constexpr float TempDurPctBase = -0.2f, TempDurPctPL = -0.01f;
  std::string Key() const override { return "item_pocketSanctuary"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 30; }
  float Weight() const override { return 0; }
  float Radius() const override { return 12; }
  // With both kinds as targets the aura gets no "isHero" or "isMonster" precondition, and the
  // description uses the radius line that names no kind.
  HeroMonster::Type Targets() const override { return HeroMonster::Type::Both; }
  std::string AuraKey() const override { return "pocketSanctuary"; }
  static void Describe(tamsel::Type<ItemPocketSanctuary>& type);

 protected:
  IVs _IVs() const override;
};

class ItemStandardOfHeroes final : public ItemWithAuraIVs {
 public:
  // Used with a key that ends in "+" where most items here have "%"; 0.025 stands for 2.5 points
  // of chance.
  static constexpr float PhysCritChanceBase = 0.025f, PhysCritChancePL = 0.001f;
  std::string Key() const override { return "item_standardOfHeroes"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 30; }
  float Radius() const override { return 6; }
  HeroMonster::Type Targets() const override { return HeroMonster::Type::Hero; }
  std::string AuraKey() const override { return "standardOfHeroes"; }
  static void Describe(tamsel::Type<ItemStandardOfHeroes>& type);

 protected:
  IVs _IVs() const override;
};

class ItemUnstableNexus final : public ItemWithAuraIVs {
 public:
  // Twice the base of the physical counterpart with the same level step, so the lead between the
  // two stays at 0.025 at equal levels.
  static constexpr float SpellCritChanceBase = 0.05f, SpellCritChancePL = 0.001f;
  std::string Key() const override { return "item_unstableNexus"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 30; }
  float Radius() const override { return 6; }
  HeroMonster::Type Targets() const override { return HeroMonster::Type::Hero; }
  std::string AuraKey() const override { return "unstableNexus"; }
  static void Describe(tamsel::Type<ItemUnstableNexus>& type);

 protected:
  IVs _IVs() const override;
};

}  // namespace tamsel
