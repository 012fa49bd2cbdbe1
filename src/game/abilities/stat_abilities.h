/*
 * Declares ten small abilities that differ in type, name key, first wave and numbers. The base
 * class calls for these through its virtual methods, and none of the classes overrides Weight, so
 * each keeps the default of 1. Since the constants feed only the descriptions, a number changed
 * here has to be changed in the ability's template as well, or the text and the effect drift
 * apart.
 */
#pragma once

#include <string>

#include "game/abilities/monster_ability.h"

namespace tamsel {

// The abilities that are only stat changes: their templates carry the modifiers, and the numbers
// here are the ones those modifiers apply and the descriptions show.
class MonsterAbilityAgile final : public MonsterAbility {
 public:
  // A share between 0 and 1. Taken alone, a dodge of 0.25 lets three of four hits land, so with
  // 0.8 life the monster withstands about 0.8 / 0.75 = 1.07 times the attacks.
  static constexpr float DodgeChangeBonus = 0.25f;
  static constexpr float MaxLifeMultipier = 0.8f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_agile"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 6; }

  static void Describe(tamsel::Type<MonsterAbilityAgile>& type);
};

// Tougher against physical damage, weaker against the rest: 100 physical damage counts as 60, and
// 0.85 / 0.6 is about 1.4 times the staying power, while other damage meets only 0.85 of the life.
class MonsterAbilityArmoured final : public MonsterAbility {
 public:
  static constexpr float PhysicalDamageMultiplier = 0.6f;
  static constexpr float MaxLifeMultiplier = 0.85f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_armoured"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 12; }

  static void Describe(tamsel::Type<MonsterAbilityArmoured>& type);
};

// The stronger form of Agile. Taken alone, 0.4 of the hits land on half the life, so it withstands
// about 0.5 / 0.4 = 1.25 times the attacks.
class MonsterAbilityElusive final : public MonsterAbility {
 public:
  static constexpr float DodgeChangeBonus = 0.6f;
  static constexpr float MaxLifeMultiplier = 0.5f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_elusive"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 36; }

  static void Describe(tamsel::Type<MonsterAbilityElusive>& type);
};

// Leaves AvailableAtWaveNumber at the base's 1, so it can be drawn from the very first wave. A
// reward of 5 gold becomes 10.
class MonsterAbilityGolden final : public MonsterAbility {
 public:
  static constexpr float GoldGrantedMultiplier = 2.0f;

  AbilityType Type() const override { return AbilityType::Helpful; }
  std::string NameKey() const override { return "monsterAbility_golden"; }
  std::string Description() const override;

  static void Describe(tamsel::Type<MonsterAbilityGolden>& type);
};

// Trades speed for life: 100 life becomes 200, and at half speed the same distance takes twice as
// long.
class MonsterAbilityMammoth final : public MonsterAbility {
 public:
  static constexpr float MaxLifeMultiplier = 2.0f;
  static constexpr float SpeedMultiplier = 0.5f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_mammoth"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 6; }

  static void Describe(tamsel::Type<MonsterAbilityMammoth>& type);
};

// Carries no life penalty, unlike Armoured: 100 spell damage counts as 60 and the monster's life
// stays as it was.
class MonsterAbilitySpellResistant final : public MonsterAbility {
 public:
  static constexpr float SpellDamageMultiplier = 0.6f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_spellResistant"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 12; }

  static void Describe(tamsel::Type<MonsterAbilitySpellResistant>& type);
};

// In numbers a stronger SpellResistant: 100 spell damage counts as 30, half of what that ability
// lets through, and it comes at wave 36 instead of 12.
class MonsterAbilitySpellbinder final : public MonsterAbility {
 public:
  static constexpr float SpellDamageMultiplier = 0.3f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_spellbinder"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 36; }

  static void Describe(tamsel::Type<MonsterAbilitySpellbinder>& type);
};

// The mirror of Mammoth: at 1.5 times the speed a distance takes two thirds of the time, paid for
// with 100 life becoming 70.
class MonsterAbilitySwift final : public MonsterAbility {
 public:
  static constexpr float SpeedMultiplier = 1.5f;
  static constexpr float MaxLifeMultiplier = 0.7f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_swift"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 6; }

  static void Describe(tamsel::Type<MonsterAbilitySwift>& type);
};

class MonsterAbilityTitanArmour final : public MonsterAbility {
 public:
  static constexpr float PhysicalDamageMultiplier = 0.3f;
  static constexpr float MaxLifeMultiplier = 0.65f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_titanArmour"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 36; }

  static void Describe(tamsel::Type<MonsterAbilityTitanArmour>& type);
};

// Like Golden it is Helpful, has no drawback and keeps the base's first wave of 1; 10 experience
// becomes 20.
class MonsterAbilityWise final : public MonsterAbility {
 public:
  static constexpr float ExperienceGrantedMultiplier = 2.0f;

  AbilityType Type() const override { return AbilityType::Helpful; }
  std::string NameKey() const override { return "monsterAbility_wise"; }
  std::string Description() const override;

  static void Describe(tamsel::Type<MonsterAbilityWise>& type);
};

}  // namespace tamsel
