#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/hierarchy/context.h"
#include "game/abilities/monster_ability.h"
#include "platform/core/disposable.h"

namespace tamsel {

/// An ability that pays one item for the first of its monsters to die in a wave, whoever kills
/// it; the later deaths of that wave pay nothing more. Each class keeps its own record of the
/// waves it has paid, which a new scene starts empty.
class GuaranteedItemAbility : public MonsterAbility {
 public:
  void FirstFrame() override;
  void Destroyed() override;

  /// The waves (0-based) this class has paid out in this scene.
  virtual std::set<int>& PaidOut() const = 0;

  static void Describe(tamsel::Type<GuaranteedItemAbility>& type);

 protected:
  /// Gives the item of a death: source the killer, destination the dying monster.
  virtual void GiveItem(const ContextPtr& death) const = 0;
  /// The class's record, created on first use and dropped at each scene unload.
  static std::set<int>& Record(std::optional<std::set<int>>& slot);

 private:
  void Died(const ContextPtr& death);

  Disposable _onDie;
};

/// Drops more often and better; one item of the lowest rarity at least is certain.
class MonsterAbilityRelic final : public GuaranteedItemAbility {
 public:
  static constexpr float ItemFrequencyPct = 1;

  AbilityType Type() const override { return AbilityType::Helpful; }
  std::string NameKey() const override { return "monsterAbility_relic"; }
  std::string Description() const override;
  std::set<int>& PaidOut() const override { return Record(_paid); }

  static void Describe(tamsel::Type<MonsterAbilityRelic>& type);

 protected:
  void GiveItem(const ContextPtr& death) const override;

 private:
  static inline std::optional<std::set<int>> _paid;
};

/// Drops more often and better; one uncommon item at least is certain.
class MonsterAbilityCache final : public GuaranteedItemAbility {
 public:
  static constexpr float ItemFrequencyPct = 1;
  static constexpr float ItemQualityPct = 1;
  static constexpr int ItemMinRarityTier = 1;

  AbilityType Type() const override { return AbilityType::Helpful; }
  std::string NameKey() const override { return "monsterAbility_cache"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 48; }
  std::set<int>& PaidOut() const override { return Record(_paid); }

  static void Describe(tamsel::Type<MonsterAbilityCache>& type);

 protected:
  void GiveItem(const ContextPtr& death) const override;

 private:
  static inline std::optional<std::set<int>> _paid;
};

/// Drops far more often and better; one rare item at least is certain.
class MonsterAbilityTreasure final : public GuaranteedItemAbility {
 public:
  static constexpr float ItemFrequencyPct = 2;
  static constexpr float ItemQualityPct = 2;
  static constexpr int ItemMinRarityTier = 2;

  AbilityType Type() const override { return AbilityType::Helpful; }
  std::string NameKey() const override { return "monsterAbility_treasure"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 60; }
  std::set<int>& PaidOut() const override { return Record(_paid); }

  static void Describe(tamsel::Type<MonsterAbilityTreasure>& type);

 protected:
  void GiveItem(const ContextPtr& death) const override;

 private:
  static inline std::optional<std::set<int>> _paid;
};

/// One population boost is certain, its rarity rolled by the item quality of killer and monster.
class MonsterAbilityHearth final : public GuaranteedItemAbility {
 public:
  /// One item for each rarity tier, the index being the rarity.
  std::vector<TemplateRef> itemsByRarity;

  AbilityType Type() const override { return AbilityType::Helpful; }
  std::string NameKey() const override { return "monsterAbility_hearth"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 36; }
  std::set<int>& PaidOut() const override { return Record(_paid); }

  /// The rarity drawn for a quality product `quality`: from the top tier down to 1, each by its
  /// base chance times the quality; 0 when none comes up.
  int DrawRarity(float quality) const;

  static void Describe(tamsel::Type<MonsterAbilityHearth>& type);

 protected:
  void GiveItem(const ContextPtr& death) const override;

 private:
  static inline std::optional<std::set<int>> _paid;
};

}  // namespace tamsel
