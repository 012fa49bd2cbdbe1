/*
 * Supplies the amounts behind the hero juices. Each family is a template that takes its own leaf
 * class as Self and builds its effect lines from that leaf's constants. Description prints those
 * lines, while DVJuiceLine picks one by index and multiplies it by the drinker's stack count and
 * the Patron's effectiveness. In every family each strength doubles the amounts of the one below
 * it, and each per-level amount is 4 percent of its base. The stack count is looked up under the
 * leaf's key, so the strengths of a family are counted separately.
 */
#pragma once

#include <string>
#include <vector>

#include "game/controller/tamsel_game_controller.h"
#include "items/juices/stacking_juice.h"

namespace tamsel {

// The eight families of hero juices, each in three strengths: weak (common, from the first wave),
// plain (rare, from the first wave) and potent (from wave 24). A family's lines read the amounts
// its members state.

/// More physical damage.
template <class Self>
class AssaultFamily : public StackingJuice {
 public:
  // Self is still incomplete while this base class is being instantiated, but a member function's
  // body is instantiated later, when the leaf's constants are visible. Using them in a declaration
  // of this class instead would not compile.
  std::vector<JuiceLine> Lines() const override {
    return {
        {"effect_+o_physDmg%_+lvl", Self::PhysicalDamagePctBase, Self::PhysicalDamagePctPerLevel},
    };
  }
};

/// More spell damage.
template <class Self>
class MagicFamily : public StackingJuice {
 public:
  // With a single line the only valid index is 0, which is also the default of DVJuiceLine's line
  // field.
  std::vector<JuiceLine> Lines() const override {
    return {
        {"effect_+o_spellDmg%_+lvl", Self::SpellDamagePctBase, Self::SpellDamagePctPerLevel},
    };
  }
};

/// Spell critical hits: more often and harder.
template <class Self>
class ChaosFamily : public StackingJuice {
 public:
  // Index 0 is the chance and index 1 the multiplier. DVJuiceLine refers to these lines by number,
  // so swapping them would make a modifier meant for the chance read the multiplier amount.
  std::vector<JuiceLine> Lines() const override {
    return {
        {"effect_+spellCritChance+_+lvl", Self::CriticalChanceBonusBase,
         Self::CriticalChanceBonusPerLevel},
        {"effect_+spellCritDmg%_+lvl", Self::CriticalMultiplierPctBase,
         Self::CriticalMultiplierPctPerLevel},
    };
  }
};

/// Physical critical hits: more often and harder.
template <class Self>
class RageFamily : public StackingJuice {
 public:
  // The constant names match those of the chaos family, so a leaf moved from one base to the other
  // still compiles, and only the format keys tell the two apart.
  std::vector<JuiceLine> Lines() const override {
    return {
        {"effect_+physCritChance+_+lvl", Self::CriticalChanceBonusBase,
         Self::CriticalChanceBonusPerLevel},
        {"effect_+physCritDmg%_+lvl", Self::CriticalMultiplierPctBase,
         Self::CriticalMultiplierPctPerLevel},
    };
  }
};

/// Spells come back sooner.
template <class Self>
class FairyFamily : public StackingJuice {
 public:
  // The format key is more than text, because DVJuiceLine compares it with two special keys. No
  // hero line matches either, so these amounts are scaled by the Patron's effectiveness and are
  // not rounded down.
  std::vector<JuiceLine> Lines() const override {
    return {
        {"effect_+spellCDRate%_+lvl", Self::SpellCooldownRatePctBase,
         Self::SpellCooldownRatePctPerLevel},
    };
  }
};

/// Physical abilities come back sooner.
template <class Self>
class TigerFamily : public StackingJuice {
 public:
  // The stack count is a factor of the product, so a count of 0 makes this line worth 0 whatever
  // the level.
  std::vector<JuiceLine> Lines() const override {
    return {
        {"effect_+physCDRate%_+lvl", Self::PhysicalCooldownRatePctBase,
         Self::PhysicalCooldownRatePctPerLevel},
    };
  }
};

/// More mana, faster mana regeneration and more experience.
template <class Self>
class MindFamily : public StackingJuice {
 public:
  // Experience has no per-level amount: DVJuiceLine takes the missing value as 0, and Description
  // formats the line with one number instead of two, so its format key has to expect just one.
  std::vector<JuiceLine> Lines() const override {
    return {
        {"effect_+maxMana%_+lvl", Self::MaxManaPctBase, Self::MaxManaPctPerLevel},
        {"effect_+manaRegeneration%_+lvl", Self::ManaRegenerationPctBase,
         Self::ManaRegenerationPerLevel},
        {"effect_i_xp%", Self::ExperienceGainPct, std::nullopt},
    };
  }
};

/// More item drops, better items and more gold; every hero near the drinker drinks too.
template <class Self>
class SwagFamily : public StackingJuice {
 public:
  // A radius other than 0 makes Description choose the area lead line. The three strengths share
  // this radius, since no leaf overrides it.
  float ApplicationRadius() const override {
    return TamselGameController::SwagJuiceApplicationRadius;
  }
  // Indexes 0, 1 and 2 are frequency, quality and gold. A new line belongs at the end, where it
  // leaves the existing indexes unchanged.
  std::vector<JuiceLine> Lines() const override {
    return {
        {"effect_+itemFreq%_+lvl", Self::ItemFrequencyPctBase, Self::ItemFrequencyPctPerLevel},
        {"effect_+itemQuality%_+lvl", Self::ItemQualityPctBase, Self::ItemQualityPctPerLevel},
        {"effect_+i_gold%_+lvl", Self::ItemGoldFindPctBase, Self::ItemGoldFindPctPerLevel},
    };
  }
};

// The weak leaves override neither rarity nor wave and so take what their base classes give.
class ItemWeakAssaultJuice final : public AssaultFamily<ItemWeakAssaultJuice> {
 public:
  // Three stacks give 3 x 0.025 = 0.075 before level growth and the Patron's scale.
  static constexpr float PhysicalDamagePctBase = 0.025f, PhysicalDamagePctPerLevel = 0.001f;
  // DVJuiceLine looks up the drinker's stacks under this exact string, so a renamed key would read
  // another counter.
  std::string Key() const override { return "item_weakAssaultJuice"; }
  // The base named here is StackingJuice and not the family template, so the family needs no type
  // description of its own.
  static void Describe(tamsel::Type<ItemWeakAssaultJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemAssaultJuice final : public AssaultFamily<ItemAssaultJuice> {
 public:
  static constexpr float PhysicalDamagePctBase = 0.05f, PhysicalDamagePctPerLevel = 0.002f;
  std::string Key() const override { return "item_assaultJuice"; }
  // ItemController keeps its pools by rarity tier in arrays of five, so a tier has to lie within 0
  // to 4.
  int RarityTier() const override { return 1; }
  static void Describe(tamsel::Type<ItemAssaultJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemPotentAssaultJuice final : public AssaultFamily<ItemPotentAssaultJuice> {
 public:
  // One potent drink equals four weak ones: 4 x 0.025 = 0.1, and 4 x 0.001 = 0.004 per level.
  static constexpr float PhysicalDamagePctBase = 0.1f, PhysicalDamagePctPerLevel = 0.004f;
  std::string Key() const override { return "item_potentAssaultJuice"; }
  int RarityTier() const override { return 2; }
  // While a tier holds no juice, ItemController's choice walks down to a lower tier that holds
  // something.
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemPotentAssaultJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemWeakMagicJuice final : public MagicFamily<ItemWeakMagicJuice> {
 public:
  static constexpr float SpellDamagePctBase = 0.025f, SpellDamagePctPerLevel = 0.001f;
  std::string Key() const override { return "item_weakMagicJuice"; }
  static void Describe(tamsel::Type<ItemWeakMagicJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemMagicJuice final : public MagicFamily<ItemMagicJuice> {
 public:
  // Both constants have to exist under these names, or Lines does not compile for this leaf.
  static constexpr float SpellDamagePctBase = 0.05f, SpellDamagePctPerLevel = 0.002f;
  std::string Key() const override { return "item_magicJuice"; }
  int RarityTier() const override { return 1; }
  static void Describe(tamsel::Type<ItemMagicJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemPotentMagicJuice final : public MagicFamily<ItemPotentMagicJuice> {
 public:
  static constexpr float SpellDamagePctBase = 0.1f, SpellDamagePctPerLevel = 0.004f;
  std::string Key() const override { return "item_potentMagicJuice"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemPotentMagicJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemWeakChaosJuice final : public ChaosFamily<ItemWeakChaosJuice> {
 public:
  // The multiplier amounts are four times the chance amounts: 4 x 0.005 = 0.02 and 4 x 0.0002 =
  // 0.0008. The other two strengths keep the same ratio.
  static constexpr float CriticalChanceBonusBase = 0.005f, CriticalChanceBonusPerLevel = 0.0002f,
                         CriticalMultiplierPctBase = 0.02f, CriticalMultiplierPctPerLevel = 0.0008f;
  std::string Key() const override { return "item_weakChaosJuice"; }
  static void Describe(tamsel::Type<ItemWeakChaosJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemChaosJuice final : public ChaosFamily<ItemChaosJuice> {
 public:
  static constexpr float CriticalChanceBonusBase = 0.01f, CriticalChanceBonusPerLevel = 0.0004f,
                         CriticalMultiplierPctBase = 0.04f, CriticalMultiplierPctPerLevel = 0.0016f;
  std::string Key() const override { return "item_chaosJuice"; }
  int RarityTier() const override { return 1; }
  static void Describe(tamsel::Type<ItemChaosJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemPotentChaosJuice final : public ChaosFamily<ItemPotentChaosJuice> {
 public:
  static constexpr float CriticalChanceBonusBase = 0.02f, CriticalChanceBonusPerLevel = 0.0008f,
                         CriticalMultiplierPctBase = 0.08f, CriticalMultiplierPctPerLevel = 0.0032f;
  std::string Key() const override { return "item_potentChaosJuice"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemPotentChaosJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemWeakRageJuice final : public RageFamily<ItemWeakRageJuice> {
 public:
  // These numbers equal those of ItemWeakChaosJuice, and the plain and potent strengths match
  // their chaos counterparts too, so a change to one family has to be repeated in the other if
  // they are to stay equal.
  static constexpr float CriticalChanceBonusBase = 0.005f, CriticalChanceBonusPerLevel = 0.0002f,
                         CriticalMultiplierPctBase = 0.02f, CriticalMultiplierPctPerLevel = 0.0008f;
  std::string Key() const override { return "item_weakRageJuice"; }
  static void Describe(tamsel::Type<ItemWeakRageJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemRageJuice final : public RageFamily<ItemRageJuice> {
 public:
  static constexpr float CriticalChanceBonusBase = 0.01f, CriticalChanceBonusPerLevel = 0.0004f,
                         CriticalMultiplierPctBase = 0.04f, CriticalMultiplierPctPerLevel = 0.0016f;
  std::string Key() const override { return "item_rageJuice"; }
  int RarityTier() const override { return 1; }
  static void Describe(tamsel::Type<ItemRageJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemPotentRageJuice final : public RageFamily<ItemPotentRageJuice> {
 public:
  static constexpr float CriticalChanceBonusBase = 0.02f, CriticalChanceBonusPerLevel = 0.0008f,
                         CriticalMultiplierPctBase = 0.08f, CriticalMultiplierPctPerLevel = 0.0032f;
  std::string Key() const override { return "item_potentRageJuice"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemPotentRageJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemWeakFairyJuice final : public FairyFamily<ItemWeakFairyJuice> {
 public:
  static constexpr float SpellCooldownRatePctBase = 0.02f, SpellCooldownRatePctPerLevel = 0.0008f;
  std::string Key() const override { return "item_weakFairyJuice"; }
  static void Describe(tamsel::Type<ItemWeakFairyJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemFairyJuice final : public FairyFamily<ItemFairyJuice> {
 public:
  static constexpr float SpellCooldownRatePctBase = 0.04f, SpellCooldownRatePctPerLevel = 0.0016f;
  std::string Key() const override { return "item_fairyJuice"; }
  int RarityTier() const override { return 1; }
  static void Describe(tamsel::Type<ItemFairyJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemPotentFairyJuice final : public FairyFamily<ItemPotentFairyJuice> {
 public:
  // Three stacks at a Patron scale of 1.2 give 3 x 0.08 x 1.2 = 0.288 before level growth, kept as
  // a fraction.
  static constexpr float SpellCooldownRatePctBase = 0.08f, SpellCooldownRatePctPerLevel = 0.0032f;
  std::string Key() const override { return "item_potentFairyJuice"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemPotentFairyJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemWeakTigerJuice final : public TigerFamily<ItemWeakTigerJuice> {
 public:
  // The tiger numbers equal the fairy ones at each strength but carry their own constant names, so
  // a leaf cannot change its base without renaming them.
  static constexpr float PhysicalCooldownRatePctBase = 0.02f,
                         PhysicalCooldownRatePctPerLevel = 0.0008f;
  std::string Key() const override { return "item_weakTigerJuice"; }
  static void Describe(tamsel::Type<ItemWeakTigerJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemTigerJuice final : public TigerFamily<ItemTigerJuice> {
 public:
  static constexpr float PhysicalCooldownRatePctBase = 0.04f,
                         PhysicalCooldownRatePctPerLevel = 0.0016f;
  std::string Key() const override { return "item_tigerJuice"; }
  int RarityTier() const override { return 1; }
  static void Describe(tamsel::Type<ItemTigerJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemPotentTigerJuice final : public TigerFamily<ItemPotentTigerJuice> {
 public:
  static constexpr float PhysicalCooldownRatePctBase = 0.08f,
                         PhysicalCooldownRatePctPerLevel = 0.0032f;
  std::string Key() const override { return "item_potentTigerJuice"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemPotentTigerJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemWeakMindJuice final : public MindFamily<ItemWeakMindJuice> {
 public:
  // The growth constant of mana regeneration is spelled without Pct, unlike its base. MindFamily
  // reads exactly this spelling, so each of its leaves has to use it.
  static constexpr float MaxManaPctBase = 0.025f, MaxManaPctPerLevel = 0.001f,
                         ManaRegenerationPctBase = 0.025f, ManaRegenerationPerLevel = 0.001f,
                         ExperienceGainPct = 0.05f;
  std::string Key() const override { return "item_weakMindJuice"; }
  static void Describe(tamsel::Type<ItemWeakMindJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemMindJuice final : public MindFamily<ItemMindJuice> {
 public:
  // Experience gain is twice the mana base, 0.1 against 0.05, but stays flat while the mana
  // amounts grow with the level.
  static constexpr float MaxManaPctBase = 0.05f, MaxManaPctPerLevel = 0.002f,
                         ManaRegenerationPctBase = 0.05f, ManaRegenerationPerLevel = 0.002f,
                         ExperienceGainPct = 0.1f;
  std::string Key() const override { return "item_mindJuice"; }
  int RarityTier() const override { return 1; }
  static void Describe(tamsel::Type<ItemMindJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemPotentMindJuice final : public MindFamily<ItemPotentMindJuice> {
 public:
  static constexpr float MaxManaPctBase = 0.1f, MaxManaPctPerLevel = 0.004f,
                         ManaRegenerationPctBase = 0.1f, ManaRegenerationPerLevel = 0.004f,
                         ExperienceGainPct = 0.2f;
  std::string Key() const override { return "item_potentMindJuice"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemPotentMindJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemWeakSwagJuice final : public SwagFamily<ItemWeakSwagJuice> {
 public:
  // The bases of frequency, quality and gold stand at 4 to 2 to 3, a ratio the other two strengths
  // keep.
  static constexpr float ItemFrequencyPctBase = 0.02f, ItemFrequencyPctPerLevel = 0.0008f,
                         ItemQualityPctBase = 0.01f, ItemQualityPctPerLevel = 0.0004f,
                         ItemGoldFindPctBase = 0.015f, ItemGoldFindPctPerLevel = 0.0006f;
  std::string Key() const override { return "item_weakSwagJuice"; }
  static void Describe(tamsel::Type<ItemWeakSwagJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemSwagJuice final : public SwagFamily<ItemSwagJuice> {
 public:
  // Stacks and level are read from the drinker of each context, so heroes who share one drink can
  // get different amounts from the same constants.
  static constexpr float ItemFrequencyPctBase = 0.04f, ItemFrequencyPctPerLevel = 0.0016f,
                         ItemQualityPctBase = 0.02f, ItemQualityPctPerLevel = 0.0008f,
                         ItemGoldFindPctBase = 0.03f, ItemGoldFindPctPerLevel = 0.0012f;
  std::string Key() const override { return "item_swagJuice"; }
  int RarityTier() const override { return 1; }
  static void Describe(tamsel::Type<ItemSwagJuice>& type) { type.Base<StackingJuice>(); }
};

class ItemPotentSwagJuice final : public SwagFamily<ItemPotentSwagJuice> {
 public:
  // Two stacks give 2 x 0.08 = 0.16 frequency, 2 x 0.04 = 0.08 quality and 2 x 0.06 = 0.12 gold
  // before level growth.
  static constexpr float ItemFrequencyPctBase = 0.08f, ItemFrequencyPctPerLevel = 0.0032f,
                         ItemQualityPctBase = 0.04f, ItemQualityPctPerLevel = 0.0016f,
                         ItemGoldFindPctBase = 0.06f, ItemGoldFindPctPerLevel = 0.0024f;
  std::string Key() const override { return "item_potentSwagJuice"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemPotentSwagJuice>& type) { type.Base<StackingJuice>(); }
};

}  // namespace tamsel
