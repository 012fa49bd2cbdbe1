#pragma once

#include <string>

#include "game/units/hero_data.h"
#include "platform/data/type.h"

namespace tamsel {

/// The Pyromancer's first tier and the stats every tier answers. It is a rare type of four
/// tiers; a later tier derives from this class and computes each stat it changes from the tier
/// before, read through `PrevTier`.
class PyromancerTier1 : public HeroData {
 public:
  std::string NameKey() const override {
    return "heroName_pyromancer" + std::to_string(UpgradeTier());
  }
  CategorySetPtr Categories() const override;
  int RarityTier() const override { return 1; }

  virtual float AttackCooldown() const { return 3; }
  virtual float AttackRange() const { return 21; }
  /// The life change of one explosion at level 0 (negative: damage).
  virtual float AttackDamageBase() const { return -26; }
  virtual float AttackDamagePerLevel() const { return AttackDamageBase() * 0.1f; }
  /// The explosion's radius in metres, before the attack's range scaling.
  virtual float AttackAoERadius() const { return 3; }
  /// The fervor's cooldown rate gained per hero level; it has no base.
  virtual float FervorCooldownRatePerLevel() const { return 0.02f; }

  static void Describe(Type<PyromancerTier1>& type);
};

class PyromancerTier2 final : public PyromancerTier1 {
 public:
  int UpgradeTier() const override { return 1; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;

  static void Describe(Type<PyromancerTier2>& type);
};

class PyromancerTier3 final : public PyromancerTier1 {
 public:
  int UpgradeTier() const override { return 2; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float AttackAoERadius() const override;

  static void Describe(Type<PyromancerTier3>& type);
};

class PyromancerTier4 final : public PyromancerTier1 {
 public:
  int UpgradeTier() const override { return 3; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float AttackAoERadius() const override;
  float FervorCooldownRatePerLevel() const override;

  static void Describe(Type<PyromancerTier4>& type);
};

}  // namespace tamsel
