#pragma once

#include <string>

#include "game/units/hero_data.h"
#include "platform/data/type.h"

namespace tamsel {

/// The Archer's first tier and the stats every tier answers. A later tier derives from this
/// class and computes each stat it changes from the tier before, read through `PrevTier`.
class ArcherTier1 : public HeroData {
 public:
  std::string NameKey() const override { return "heroName_archer" + std::to_string(UpgradeTier()); }
  CategorySetPtr Categories() const override;

  virtual float AttackCooldown() const { return 2; }
  virtual float AttackRange() const { return 30; }
  /// The life change of one arrow at level 0 (negative: damage).
  virtual float AttackDamageBase() const { return -18; }
  virtual float AttackDamagePerLevel() const { return AttackDamageBase() * 0.1f; }
  /// The life change of a whole burn at level 0.
  virtual float BurnTotalDamage() const { return -18; }
  virtual float BurnDuration() const { return 3; }
  virtual float BurnTickInterval() const { return 0.5f; }
  virtual float BurnTickDamagePerLevel() const { return BurnTickDamageBase() * 0.1f; }
  /// One tick of the burn at level 0, from this tier's own values.
  float BurnTickDamageBase() const {
    return BurnTotalDamage() / BurnDuration() * BurnTickInterval();
  }

  static void Describe(Type<ArcherTier1>& type);
};

class ArcherTier2 final : public ArcherTier1 {
 public:
  int UpgradeTier() const override { return 1; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float BurnTotalDamage() const override;

  static void Describe(Type<ArcherTier2>& type);
};

class ArcherTier3 final : public ArcherTier1 {
 public:
  int UpgradeTier() const override { return 2; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float BurnTotalDamage() const override;

  static void Describe(Type<ArcherTier3>& type);
};

class ArcherTier4 final : public ArcherTier1 {
 public:
  int UpgradeTier() const override { return 3; }
  float AttackCooldown() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float BurnTotalDamage() const override;
  float BurnDuration() const override;

  static void Describe(Type<ArcherTier4>& type);
};

class ArcherTier5 final : public ArcherTier1 {
 public:
  int UpgradeTier() const override { return 4; }
  float AttackCooldown() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float BurnTotalDamage() const override;
  float BurnDuration() const override;
  /// Four times the tier before, not the first tier's rule on this tier's values.
  float BurnTickDamagePerLevel() const override;

  static void Describe(Type<ArcherTier5>& type);
};

}  // namespace tamsel
