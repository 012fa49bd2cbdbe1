/*
 * Declares a base class that owns the healing timer and two abilities that differ only in their
 * numbers. The base asks its virtual methods for the pace and the size of each heal, so a new
 * variant needs no timer code of its own.
 */
#pragma once

#include <string>

#include "game/abilities/monster_ability.h"
#include "platform/core/disposable.h"

namespace tamsel {

/// A monster that heals a share of its greatest life on a steady tick while it lives. The tick
/// stops for good at its death, so a corpse never stands up again by healing.
class RegeneratingAbility : public MonsterAbility {
 public:
  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(tamsel::Type<RegeneratingAbility>& type);

 protected:
  // Read once, when FirstFrame starts the timer; a value that changed later would not alter the
  // running pace.
  virtual float TickInterval() const = 0;
  // A fraction of greatest life, not an amount, and read at every tick.
  virtual float MaxLifePerTick() const = 0;

 private:
  void Tick();

  // Disposed both by a tick that finds the monster dead and by Destroyed, so one monster can go
  // through both.
  Disposable _ticks;
};

class MonsterAbilityRegenerator final : public RegeneratingAbility {
 public:
  // Shown in the description only and tied by hand to the two tick constants: 0.01 a tick every
  // 0.5 is 0.02 a second. Change them together.
  static constexpr float RegenPercentageMaxLifePerSecond = 0.02f;
  static constexpr float MaxLifeMultiplier = 0.85f;
  static constexpr float RegenTickInterval = 0.5f;
  static constexpr float RegenMaxLifePerTick = 0.01f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_regenerator"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 6; }

  static void Describe(tamsel::Type<MonsterAbilityRegenerator>& type);

 protected:
  float TickInterval() const override { return RegenTickInterval; }
  float MaxLifePerTick() const override { return RegenMaxLifePerTick; }
};

class MonsterAbilityReviving final : public RegeneratingAbility {
 public:
  // Must stay RegenMaxLifePerTick divided by RegenTickInterval: 0.05 / 0.5 = 0.1, five times the
  // Regenerator's rate.
  static constexpr float RegenPercentageMaxLifePerSecond = 0.1f;
  static constexpr float MaxLifeMultiplier = 0.7f;
  static constexpr float RegenTickInterval = 0.5f;
  static constexpr float RegenMaxLifePerTick = 0.05f;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_reviving"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 24; }

  static void Describe(tamsel::Type<MonsterAbilityReviving>& type);

 protected:
  float TickInterval() const override { return RegenTickInterval; }
  float MaxLifePerTick() const override { return RegenMaxLifePerTick; }
};

}  // namespace tamsel
