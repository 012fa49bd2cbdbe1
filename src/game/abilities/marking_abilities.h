#pragma once

#include <string>

#include "game/abilities/monster_ability.h"

namespace tamsel {

// The abilities that mark their monster with a meta value that the combat and death rules read,
// and the two that change their wave as it is put together.

/// Physical attacks cannot touch it; spells hurt it more (the template's modifier).
class MonsterAbilityEthereal final : public MonsterAbility {
 public:
  static constexpr float SpellDamageMultiplier = 1.8f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_ethereal"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 48; }
  float Weight() const override { return 0.3f; }

  void Created() override;
  static void Describe(tamsel::Type<MonsterAbilityEthereal>& type);
};

/// Spells cannot touch it.
class MonsterAbilitySpellImmune final : public MonsterAbility {
 public:
  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_spellImmune"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 36; }
  float Weight() const override { return 0.3f; }

  void Created() override;
  static void Describe(tamsel::Type<MonsterAbilitySpellImmune>& type);
};

/// Shrugs off every effect of the category "debuff".
class MonsterAbilityPurging final : public MonsterAbility {
 public:
  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_purging"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 12; }

  void Created() override;
  static void Describe(tamsel::Type<MonsterAbilityPurging>& type);
};

/// Rises again when killed, each time less likely (the death rule lowers the chance).
class MonsterAbilityResurrecting final : public MonsterAbility {
 public:
  static constexpr float InitialResurrectChance = 0.45f;
  static constexpr float ResurrectChanceChange = -0.15f;
  static constexpr float MaxLifeMultiplier = 0.6f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_resurrecting"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 48; }
  float Weight() const override { return 0.3f; }

  void FirstFrame() override;
  static void Describe(tamsel::Type<MonsterAbilityResurrecting>& type);
};

/// Every hit takes exactly 1 life, so the wave's life is set to a count of hits.
class MonsterAbilityAegis final : public MonsterAbility {
 public:
  static constexpr float WaveLifeMultiplier = 0.5f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_aegis"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 60; }
  float Weight() const override { return 0.3f; }
  void ApplyWaveModifications(WaveConstructionData& data) const override;
  /// The life the wave modification would write.
  static float MaxLife(const WaveConstructionData& data);

  void FirstFrame() override;
  static void Describe(tamsel::Type<MonsterAbilityAegis>& type);
};

/// Twice the monsters, coming twice as fast, each weaker and worth less (the template's
/// modifiers).
class MonsterAbilityHorde final : public MonsterAbility {
 public:
  static constexpr float MaxLifeMultiplier = 0.65f;
  static constexpr float ItemFrequencyMult = 0.65f;
  static constexpr float GoldGrantedMult = 0.65f;
  static constexpr float ExperienceGrantedMult = 0.65f;
  static constexpr float PatronLifeConsumedMult = 0.65f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_horde"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 12; }
  void ApplyWaveModifications(WaveConstructionData& data) const override;

  static void Describe(tamsel::Type<MonsterAbilityHorde>& type);
};

}  // namespace tamsel
