#pragma once

#include <string>

#include "game/units/hero_data.h"
#include "platform/data/type.h"

namespace tamsel {

/// The Cultist's first tier and the stats every tier answers. Cultists come cheaper than the
/// other heroes of their row, and their last three tiers are offered two waves sooner.
class CultistTier1 : public HeroData {
 public:
  std::string NameKey() const override {
    return "heroName_cultist" + std::to_string(UpgradeTier());
  }
  CategorySetPtr Categories() const override;
  float SummonCost() const override;

  virtual float AttackCooldown() const { return 1; }
  virtual float AttackRange() const { return 12; }
  /// The life change of one thrown shot at level 0 (negative: damage).
  virtual float AttackDamageBase() const { return -23; }
  virtual float AttackDamagePerLevel() const { return AttackDamageBase() * 0.1f; }

  static void Describe(Type<CultistTier1>& type);
};

class CultistTier2 final : public CultistTier1 {
 public:
  int UpgradeTier() const override { return 1; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;

  static void Describe(Type<CultistTier2>& type);
};

class CultistTier3 final : public CultistTier1 {
 public:
  int UpgradeTier() const override { return 2; }
  int SummonWaveNumber() const override { return CultistTier1::SummonWaveNumber() - 2; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;

  static void Describe(Type<CultistTier3>& type);
};

class CultistTier4 final : public CultistTier1 {
 public:
  int UpgradeTier() const override { return 3; }
  int SummonWaveNumber() const override { return CultistTier1::SummonWaveNumber() - 2; }
  float AttackCooldown() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;

  static void Describe(Type<CultistTier4>& type);
};

class CultistTier5 final : public CultistTier1 {
 public:
  int UpgradeTier() const override { return 4; }
  int SummonWaveNumber() const override { return CultistTier1::SummonWaveNumber() - 2; }
  float AttackCooldown() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;

  static void Describe(Type<CultistTier5>& type);
};

}  // namespace tamsel
