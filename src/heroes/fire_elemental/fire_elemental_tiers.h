#pragma once

#include <string>
#include <vector>

#include "game/units/hero_data.h"
#include "platform/data/type.h"

namespace tamsel {

/// The fire elemental's first tier and the stats every tier answers: a rarer hero of four tiers
/// whose kills feed its damage.
class FireElementalTier1 : public HeroData {
 public:
  std::string NameKey() const override {
    return "heroName_fireElemental" + std::to_string(UpgradeTier());
  }
  CategorySetPtr Categories() const override;
  int RarityTier() const override { return 1; }
  /// The kills' temporary share goes when another offer replaces the hero.
  std::vector<Name> MetaToClear() const override {
    return {Name("consumingFlamesTemporaryDamage")};
  }

  virtual float AttackCooldown() const { return 1.5f; }
  virtual float AttackRange() const { return 18; }
  /// The life change of one thrown flame at level 0 (negative: damage).
  virtual float AttackDamageBase() const { return -25; }
  virtual float AttackDamagePerLevel() const { return AttackDamageBase() * 0.1f; }
  /// The damage each kill adds; a constant of each tier.
  virtual float ConsumingFlamesDamagePerKill() const { return -0.5f; }
  /// The share of that gain that stays for good.
  float ConsumingFlamesPermanentPercentage() const { return 0.5f; }

  static void Describe(Type<FireElementalTier1>& type);
};

class FireElementalTier2 final : public FireElementalTier1 {
 public:
  int UpgradeTier() const override { return 1; }
  float AttackCooldown() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float ConsumingFlamesDamagePerKill() const override { return -1; }

  static void Describe(Type<FireElementalTier2>& type);
};

class FireElementalTier3 final : public FireElementalTier1 {
 public:
  int UpgradeTier() const override { return 2; }
  float AttackCooldown() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float ConsumingFlamesDamagePerKill() const override { return -3; }

  static void Describe(Type<FireElementalTier3>& type);
};

class FireElementalTier4 final : public FireElementalTier1 {
 public:
  int UpgradeTier() const override { return 3; }
  float AttackCooldown() const override;
  float AttackRange() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float ConsumingFlamesDamagePerKill() const override { return -6; }

  static void Describe(Type<FireElementalTier4>& type);
};

}  // namespace tamsel
