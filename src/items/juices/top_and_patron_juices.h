#pragma once

#include <string>
#include <vector>

#include "items/juices/stacking_juice.h"

namespace tamsel {

// The four juices of the last tier, from wave 40, and the four consumables the Patron eats. Two of
// them act at once on every application besides their lasting lines.

/// Everything a physical hero wants, with one more strike and a chance of it.
class ItemTheMightiestJuice final : public StackingJuice {
 public:
  static constexpr float PhysicalDamagePctBase = 0.2f, PhysicalDamagePctPerLevel = 0.008f,
                         CriticalChanceBonusBase = 0.04f, CriticalChanceBonusPerLevel = 0.0016f,
                         CriticalMultiplierPctBase = 0.16f, CriticalMultiplierPctPerLevel = 0.0064f,
                         MultistrikeBonus = 1.0f, MultistrikeChanceBonus = 0.1f;
  std::string Key() const override { return "item_theMightiestJuice"; }
  int RarityTier() const override { return 3; }
  int AvailableAtWaveNumber() const override { return 40; }
  std::vector<JuiceLine> Lines() const override;
  static void Describe(tamsel::Type<ItemTheMightiestJuice>& type) { type.Base<StackingJuice>(); }
};

/// Everything a spell caster wants, with one more cast and a chance of it.
class ItemJuiceOfAscendantInvocation final : public StackingJuice {
 public:
  static constexpr float SpellDamagePctBase = 0.2f, SpellDamagePctPerLevel = 0.008f,
                         CriticalChanceBonusBase = 0.04f, CriticalChanceBonusPerLevel = 0.0016f,
                         CriticalMultiplierPctBase = 0.16f, CriticalMultiplierPctPerLevel = 0.0064f,
                         MulticastBonus = 1.0f, MulticastChanceBonus = 0.1f;
  std::string Key() const override { return "item_juiceOfAscendantInvocation"; }
  int RarityTier() const override { return 3; }
  int AvailableAtWaveNumber() const override { return 40; }
  std::vector<JuiceLine> Lines() const override;
  static void Describe(tamsel::Type<ItemJuiceOfAscendantInvocation>& type) {
    type.Base<StackingJuice>();
  }
};

/// More and better items, more gold and more triggered effects.
class ItemJuiceOfInfinitePossibilities final : public StackingJuice {
 public:
  static constexpr float ItemFrequencyPctBase = 0.16f, ItemFrequencyPctPerLevel = 0.0064f,
                         ItemQualityPctBase = 0.08f, ItemQualityPctPerLevel = 0.0032f,
                         ItemGoldFindPctBase = 0.16f, ItemGoldFindPctPerLevel = 0.0064f,
                         TriggerFrequencyBase = 0.12f, TriggerFrequencyPerLevel = 0.0048f;
  std::string Key() const override { return "item_juiceOfInfinitePossibilities"; }
  int RarityTier() const override { return 3; }
  int AvailableAtWaveNumber() const override { return 40; }
  std::vector<JuiceLine> Lines() const override;
  static void Describe(tamsel::Type<ItemJuiceOfInfinitePossibilities>& type) {
    type.Base<StackingJuice>();
  }
};

/// Mana, faster spells, a higher level cap and experience at once, scaled by the Patron's juice
/// effectiveness.
class ItemJuiceOfCosmicRevelation final : public StackingJuice {
 public:
  static constexpr float MaxManaPctBase = 0.2f, MaxManaPctPerLevel = 0.008f,
                         ManaRegenerationPctBase = 0.2f, ManaRegenerationPerLevel = 0.008f,
                         SpellCooldownRate = 0.2f, LevelCapBonus = 1.0f, ExperienceGained = 70.0f;
  std::string Key() const override { return "item_juiceOfCosmicRevelation"; }
  int RarityTier() const override { return 3; }
  int AvailableAtWaveNumber() const override { return 40; }
  void Apply(HeroBase* hero) const override;
  std::vector<JuiceLine> Lines() const override;
  static void Describe(tamsel::Type<ItemJuiceOfCosmicRevelation>& type) {
    type.Base<StackingJuice>();
  }
};

/// One more place for a hero.
class ItemHumbleTreat final : public StackingJuice {
 public:
  static constexpr float MaxPopulationBonus = 1.0f;
  std::string Key() const override { return "item_humbleTreat"; }
  bool IsForPatron() const override { return true; }
  std::vector<JuiceLine> Lines() const override;
  static void Describe(tamsel::Type<ItemHumbleTreat>& type) { type.Base<StackingJuice>(); }
};

/// Two more places for heroes.
class ItemVillageRoast final : public StackingJuice {
 public:
  static constexpr float MaxPopulationBonus = 2.0f;
  std::string Key() const override { return "item_villageRoast"; }
  int RarityTier() const override { return 1; }
  bool IsForPatron() const override { return true; }
  std::vector<JuiceLine> Lines() const override;
  static void Describe(tamsel::Type<ItemVillageRoast>& type) { type.Base<StackingJuice>(); }
};

/// Three more places for heroes.
class ItemTastyBanquet final : public StackingJuice {
 public:
  static constexpr float MaxPopulationBonus = 3.0f;
  std::string Key() const override { return "item_tastyBanquet"; }
  int RarityTier() const override { return 2; }
  int AvailableAtWaveNumber() const override { return 24; }
  bool IsForPatron() const override { return true; }
  std::vector<JuiceLine> Lines() const override;
  static void Describe(tamsel::Type<ItemTastyBanquet>& type) { type.Base<StackingJuice>(); }
};

/// More places, Patron life at once, stronger juices and bigger heroes.
class ItemFeastOfEpicProportions final : public StackingJuice {
 public:
  static constexpr float MaxPopulationBonus = 5.0f, PatronLifeIncrease = 20.0f,
                         JuiceEffectivenessPct = 0.05f, SizePct = 0.05f;
  std::string Key() const override { return "item_feastOfEpicProportions"; }
  int RarityTier() const override { return 3; }
  int AvailableAtWaveNumber() const override { return 40; }
  bool IsForPatron() const override { return true; }
  void Apply(HeroBase* hero) const override;
  std::vector<JuiceLine> Lines() const override;
  static void Describe(tamsel::Type<ItemFeastOfEpicProportions>& type) {
    type.Base<StackingJuice>();
  }
};

}  // namespace tamsel
