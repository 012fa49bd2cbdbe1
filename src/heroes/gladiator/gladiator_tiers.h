#pragma once

#include <string>

#include "game/units/hero_data.h"
#include "platform/data/type.h"

namespace tamsel {

/// The Gladiator's first tier and the stats every tier answers. A later tier derives from this
/// class and computes each stat it changes from the tier before, read through `PrevTier`.
class GladiatorTier1 : public HeroData {
 public:
  std::string NameKey() const override {
    return "heroName_gladiator" + std::to_string(UpgradeTier());
  }
  CategorySetPtr Categories() const override;

  virtual float AttackCooldown() const { return 1.5f; }
  virtual float AttackRange() const { return 15; }
  /// The life change of one slash at level 0 (negative: damage).
  virtual float AttackDamageBase() const { return -14; }
  virtual float AttackDamagePerLevel() const { return AttackDamageBase() * 0.1f; }

  static void Describe(Type<GladiatorTier1>& type);
};

class GladiatorTier2 final : public GladiatorTier1 {
 public:
  int UpgradeTier() const override { return 1; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;

  static void Describe(Type<GladiatorTier2>& type);
};

/// From the third tier on, a gladiator is offered one wave earlier than the table says.
class GladiatorTier3 final : public GladiatorTier1 {
 public:
  int UpgradeTier() const override { return 2; }
  int SummonWaveNumber() const override { return GladiatorTier1::SummonWaveNumber() - 1; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;

  static void Describe(Type<GladiatorTier3>& type);
};

class GladiatorTier4 final : public GladiatorTier1 {
 public:
  int UpgradeTier() const override { return 3; }
  int SummonWaveNumber() const override { return GladiatorTier1::SummonWaveNumber() - 1; }
  float AttackCooldown() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;

  static void Describe(Type<GladiatorTier4>& type);
};

class GladiatorTier5 final : public GladiatorTier1 {
 public:
  int UpgradeTier() const override { return 4; }
  int SummonWaveNumber() const override { return GladiatorTier1::SummonWaveNumber() - 1; }
  float AttackCooldown() const override;
  float AttackRange() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;

  static void Describe(Type<GladiatorTier5>& type);
};

}  // namespace tamsel
