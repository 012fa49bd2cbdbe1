#pragma once

#include <string>

#include "framework/hierarchy/context.h"
#include "game/abilities/monster_ability.h"
#include "platform/core/disposable.h"
#include "platform/data/template.h"

namespace tamsel {

/// A monster ability that weakens every hero within `Distance` units while its monster lives.
/// The template carries the aura (with a trigger sphere) and names the `effect` that each hero
/// reached shows, whose own modifier is the weakening. Auras of one kind share their effect on a
/// hero, so three such monsters nearby weaken a hero once, and the effect goes when the last of
/// them has gone, died or got through.
class AuraAbility : public MonsterAbility {
 public:
  static constexpr float Distance = 20;

  /// Shown on each hero reached, for as long as it is reached; stored inactive.
  TemplateRef effect;

  /// Writes the ability's meta on the hero reached (the context's destination, or the unit an
  /// effect's member is bound to).
  void Activate(const ContextPtr& context);

  void Created() override;
  void Destroyed() override;

  static void Describe(tamsel::Type<AuraAbility>& type);

 protected:
  virtual const char* MetaKey() const = 0;
  virtual float MetaValue() const = 0;

 private:
  Disposable _onTrigger;
};

class MonsterAbilityDraining final : public AuraAbility {
 public:
  static constexpr float ManaRegenerationPercentage = -2;
  static constexpr float DrainRange = Distance;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_draining"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 24; }
  float Weight() const override { return 0; }

  static void Describe(tamsel::Type<MonsterAbilityDraining>& type);

 protected:
  const char* MetaKey() const override { return "manaRegenerationPercentage"; }
  float MetaValue() const override { return ManaRegenerationPercentage; }
};

class MonsterAbilityFrigid final : public AuraAbility {
 public:
  static constexpr float PhysicalCooldownRateMultiplier = 0.6f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_frigid"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 48; }

  static void Describe(tamsel::Type<MonsterAbilityFrigid>& type);

 protected:
  const char* MetaKey() const override { return "physicalCooldownRateMultiplier"; }
  float MetaValue() const override { return PhysicalCooldownRateMultiplier; }
};

class MonsterAbilityUnlucky final : public AuraAbility {
 public:
  static constexpr float TriggerFrequencyMultiplier = 0.5f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_unlucky"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 6; }

  static void Describe(tamsel::Type<MonsterAbilityUnlucky>& type);

 protected:
  const char* MetaKey() const override { return "triggerFrequencyMultiplier"; }
  float MetaValue() const override { return TriggerFrequencyMultiplier; }
};

}  // namespace tamsel
