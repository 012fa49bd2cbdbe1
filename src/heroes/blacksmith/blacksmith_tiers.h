#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/units/hero_data.h"
#include "platform/data/type.h"

namespace tamsel {

/// The Blacksmith's first tier and the stats every tier answers. A later tier derives from this
/// class and computes each stat it changes from the tier before, read through `PrevTier`.
class BlacksmithTier1 : public HeroData {
 public:
  std::string NameKey() const override {
    return "heroName_blacksmith" + std::to_string(UpgradeTier());
  }
  CategorySetPtr Categories() const override;
  /// The target picker for the forge; the same settings for every blacksmith of the process.
  std::vector<std::pair<Name, HeroButtonSettings>> HeroButtonsUsed() const override;
  /// The forge's target belongs to this hero only, so a replacement does not inherit it.
  std::vector<Name> MetaToClear() const override { return {Name("forgeTarget")}; }

  virtual float AttackCooldown() const { return 2; }
  virtual float AttackRange() const { return 9; }
  /// The life change of one hammer blow at level 0 (negative: damage).
  virtual float AttackDamageBase() const { return -11; }
  virtual float AttackDamagePerLevel() const { return AttackDamageBase() * 0.1f; }
  virtual float ForgeCooldown() const { return 5; }
  virtual float ForgeRange() const { return 30; }
  /// The flat damage a forge buff adds at level 0 (negative: more damage).
  virtual float ForgeDamageBonusBase() const { return -7.5f; }
  virtual float ForgeDamageBonusPerLevel() const { return ForgeDamageBonusBase() * 0.1f; }
  virtual float ForgeDuration() const { return 5; }

  /// The list behind `HeroButtonsUsed`, built once.
  static const std::vector<std::pair<Name, HeroButtonSettings>>& HeroButtons();

  static void Describe(Type<BlacksmithTier1>& type);
};

class BlacksmithTier2 final : public BlacksmithTier1 {
 public:
  int UpgradeTier() const override { return 1; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float ForgeDamageBonusBase() const override;
  float ForgeDamageBonusPerLevel() const override;

  static void Describe(Type<BlacksmithTier2>& type);
};

class BlacksmithTier3 final : public BlacksmithTier1 {
 public:
  int UpgradeTier() const override { return 2; }
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float ForgeDamageBonusBase() const override;
  float ForgeDamageBonusPerLevel() const override;

  static void Describe(Type<BlacksmithTier3>& type);
};

class BlacksmithTier4 final : public BlacksmithTier1 {
 public:
  int UpgradeTier() const override { return 3; }
  float AttackCooldown() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float ForgeCooldown() const override;
  float ForgeDamageBonusBase() const override;
  float ForgeDamageBonusPerLevel() const override;

  static void Describe(Type<BlacksmithTier4>& type);
};

class BlacksmithTier5 final : public BlacksmithTier1 {
 public:
  int UpgradeTier() const override { return 4; }
  float AttackCooldown() const override;
  float AttackRange() const override;
  float AttackDamageBase() const override;
  float AttackDamagePerLevel() const override;
  float ForgeCooldown() const override;
  float ForgeDamageBonusBase() const override;
  float ForgeDamageBonusPerLevel() const override;

  static void Describe(Type<BlacksmithTier5>& type);
};

}  // namespace tamsel
