#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/hierarchy/context.h"
#include "game/units/hero_base.h"
#include "game/units/hero_data.h"
#include "game/units/hero_monster.h"
#include "platform/core/shared.h"
#include "platform/reactive/reactive_value.h"

namespace tamsel {

/// One entry of the meta "heroButtonsUsed": the button's scene object (none when the game member
/// has no such button) and the settings the interface copies onto it.
using HeroButton = std::pair<Ref<Object>, HeroButtonSettings>;
/// The meta's value, in order: the tier's own buttons, then sell, then upgrade. A new list is a
/// new value.
class HeroButtonList final : public Shared {
 public:
  std::vector<HeroButton> buttons;
};
using HeroButtonListPtr = std::shared_ptr<HeroButtonList>;

/// The model object of one tier of one hero type, under the hero base. It applies its tier's data
/// to the hero member, publishes the buttons shown when the hero is selected and carries out the
/// two standard ones: selling the hero and upgrading it to the next tier. Each hero type derives
/// from it and gives its tier asset.
class Hero : public HeroMonster {
 public:
  /// The footprint of a hero on the grid, on both horizontal axes.
  static constexpr int Size = 3;
  /// The meta value on a hero's member that holds its level.
  static inline const Name Level{"level"};
  /// The meta value on a hero's member that refers to the hero itself.
  static inline const Name Self{"hero"};

  /// The current attack target and hero target; the hero types set them.
  std::shared_ptr<const ReadOnlyReactive<MemberPtr>> TargetMonster;
  std::shared_ptr<const ReadOnlyReactive<MemberPtr>> TargetHero;

  HeroBase* Base() const { return _base.Get(); }
  virtual const HeroData& Data() const = 0;
  /// The next tier remembered at set-up, or none on the last tier.
  const HeroData* UpgradeHero() const { return _upgradeHero; }

  void CreationSetUp() override;
  void Destroyed() override;

  /// Sells the whole hero: its items go to storage, the base goes, and the Patron gets back the
  /// summon cost chain by the sell ratio and the tier's population. Acts once.
  void Sell(const ContextPtr& context);
  /// Swaps this tier for the next one under the same member, paying its cost. Acts once, and only
  /// where there is a next tier.
  void Upgrade(const ContextPtr& context);

  static void Describe(tamsel::Type<Hero>& type);

 protected:
  /// Makes `tier`'s hero under the hero base object.
  virtual void InstantiateTier(const HeroData& tier, Object& base);

 private:
  void PrepareHeroButtons();
  /// Whether this tier may still act: not sold or upgraded, and not on its way out.
  bool MayAct() const;

  Ref<HeroBase> _base;
  const HeroData* _upgradeHero = nullptr;
  bool _acted = false;
};

}  // namespace tamsel
