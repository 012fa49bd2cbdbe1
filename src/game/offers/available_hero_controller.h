#pragma once

#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/weighted_pool.h"
#include "game/units/hero_data.h"
#include "platform/core/disposable.h"
#include "platform/core/ordered_map.h"
#include "platform/data/type.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/scene/component.h"

namespace tamsel {

struct HeroDataRefHash {
  size_t operator()(const HeroDataRef& ref) const { return std::hash<Name>()(ref.name); }
};

/// The heroes the player may summon now: a short list that is filled at the start of a run and
/// grows at every wave start after the first. Each element gets offers in step with the Patron's
/// level in it, and each offer's rarity is drawn from the rarity chances, raised by the Patron's
/// "bonusHeroRarity%". The oldest offers fall off when the list would pass its maximum.
class AvailableHeroController final : public Component {
 public:
  static constexpr int HeroRarityTiers = 5;
  using Pool = WeightedRandomPool<HeroDataRef, HeroDataRefHash>;
  /// Per rarity, the pool of the element's tiers that are eligible now; none while no eligible
  /// tier has that rarity.
  using RarityPools = std::array<std::shared_ptr<Pool>, HeroRarityTiers>;

  /// Every tier that may ever be offered, of any upgrade tier.
  std::vector<HeroDataRef> summonableHeroes;

  /// The controller of the loaded game scene, or null.
  static AvailableHeroController* Instance() { return _instance; }
  /// The offer list, oldest first; entry i is shown by the offer bar's button i. The summon
  /// removes the summoned entry by its button's index.
  static ReactiveCollection<HeroDataRef>& AvailableHeroes();
  /// The pools of the last recalculation, by element asset name.
  static OrderedMap<Name, RarityPools>& PotentialHeroes() { return _potentialHeroes; }

  /// Rebuilds the pools from the index: the tiers whose element level and wave the Patron and
  /// the run have reached. Nothing before the first frame.
  void RecalculateHeroAvailability();
  /// Bound to the named trigger "waveStart".
  void AddRandomHeroesForNextWave(const MemberPtr& caller);
  /// One offer of a random element that has pools; nothing when none has. Says whether one was
  /// added.
  bool AddRandomHero();
  /// One offer of `element` at a drawn rarity.
  bool AddRandomHero(Name element);
  /// One offer of `element` at `rarity`, or the nearest rarity below that has a pool, else the
  /// nearest above; nothing when the element has no pool at all.
  bool AddRandomHero(Name element, int rarity);

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(Type<AvailableHeroController>& type);

 private:
  using IndexKey = std::tuple<int, Name, int>;  // (wave index, element, element level)

  static const std::array<CategorySetPtr, HeroRarityTiers>& RarityCategories();

  static inline AvailableHeroController* _instance = nullptr;
  static inline OrderedMap<Name, RarityPools> _potentialHeroes;

  bool _started = false;
  std::shared_ptr<ReactiveCollection<HeroDataRef>> _availableHeroes;
  std::map<IndexKey, std::vector<HeroDataRef>> _heroIndex;
  std::vector<Name> _elementsToCheck;
  OrderedMap<Name, int> _elementLevels;
  int _curWaveNumber = 0;
  DisposableBag _watches;
};

}  // namespace tamsel
