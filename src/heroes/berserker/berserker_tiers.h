#pragma once

#include <string>

#include "game/units/hero_data.h"
#include "platform/data/type.h"

namespace tamsel {

/// The Berserker's first tier and the stats every tier answers. A later tier derives from this
/// class and computes each stat it changes from the tier before, read through `PrevTier`.
class BerserkerTier1 : public HeroData {
 public:
  std::string NameKey() const override {
    return "heroName_berserker" + std::to_string(UpgradeTier());
  }
  CategorySetPtr Categories() const override;

  virtual float AttackCooldown() const { return 2; }
  virtual float AttackRange() const { return 18; }
  /// The life change of one throw at level 0 (negative: damage).
  virtual float AttackDamageBase() const { return -32; }
  virtual float AttackDamagePerLevel() const { return AttackDamageBase() * 0.15f; }
  /// The chance of each throw to send the berserker berserk.
  virtual float BerserkChance() const { return 0.175f; }
  /// The berserk buff's cooldown-rate bonus is base + per level x level.
  virtual float BerserkCooldownRateBase() const { return 0.76f; }
  virtual float BerserkCooldownRatePerLevel() const { return 0.01f; }
  /// The berserk buff's critical-chance bonus is base + per level x level.
  virtual float BerserkCriticalChanceBase() const { return 0.16f; }
  virtual float BerserkCriticalChancePerLevel() const { return 0.01f; }
  virtual float BerserkDuration() const { return 3.5f; }

  static void Describe(Type<BerserkerTier1>& type);
};

/// The later tiers may be summoned one wave later than the table says.
class BerserkerTier2 final : public BerserkerTier1 {
 public:
  int UpgradeTier() const override { return 1; }
  int SummonWaveNumber() const override { return BerserkerTier1::SummonWaveNumber() + 1; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float BerserkChance() const override;

  static void Describe(Type<BerserkerTier2>& type);
};

class BerserkerTier3 final : public BerserkerTier1 {
 public:
  int UpgradeTier() const override { return 2; }
  int SummonWaveNumber() const override { return BerserkerTier1::SummonWaveNumber() + 1; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float BerserkChance() const override;

  static void Describe(Type<BerserkerTier3>& type);
};

class BerserkerTier4 final : public BerserkerTier1 {
 public:
  int UpgradeTier() const override { return 3; }
  int SummonWaveNumber() const override { return BerserkerTier1::SummonWaveNumber() + 1; }
  float AttackCooldown() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float BerserkChance() const override;
  float BerserkDuration() const override;

  static void Describe(Type<BerserkerTier4>& type);
};

/// Keeps the fourth tier's berserk duration.
class BerserkerTier5 final : public BerserkerTier1 {
 public:
  int UpgradeTier() const override { return 4; }
  int SummonWaveNumber() const override { return BerserkerTier1::SummonWaveNumber() + 1; }
  float AttackCooldown() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float BerserkChance() const override;
  float BerserkDuration() const override;

  static void Describe(Type<BerserkerTier5>& type);
};

}  // namespace tamsel
