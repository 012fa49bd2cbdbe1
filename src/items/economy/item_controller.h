#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/hierarchy/context.h"
#include "framework/weighted_pool.h"
#include "platform/core/callbacks.h"
#include "platform/core/disposable.h"
#include "platform/data/template.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/reactive/reactive_value.h"
#include "platform/scene/component.h"

namespace tamsel {

template <class T>
class Type;
class Item;
class ItemInstance;

/// The item economy of a run: the rarity pools of items and of juices, opened and closed as waves
/// start; the drops of killed monsters; granted items; the shop, whose price of a rarity rises with
/// each purchase of it and falls back a little with each sale; and the storage of the copies no
/// hero carries. Its state is class-wide so that every caller reaches it without a reference; the
/// component sets it up at creation and carries the list of every item template of the game.
class ItemController final : public Component {
 public:
  static constexpr int ItemRarityTiers = 5;
  using ItemPtr = std::shared_ptr<ItemInstance>;
  /// A pool holds templates; the item is read from each template's root.
  using Pool = WeightedRandomPool<const Template*>;
  using Pools = std::array<Pool, ItemRarityTiers>;

  /// Every item template of the game not yet in a pool; consumed as templates join.
  std::vector<TemplateRef> pendingItems;

  static inline Callbacks<> onReady;
  static inline Callbacks<> onAvailableItemsChanged;

  static bool Ready() { return _i && _i->_ready; }
  /// The shop's price of rarity 0 to 3.
  static const std::array<std::shared_ptr<ReactiveValue<float>>, 4>& GambleCosts() {
    return _gambleCosts;
  }
  /// The storage, newest first.
  static const ReadOnlyReactiveCollection<ItemPtr>& ItemsInStorage() { return *_itemsInStorage; }
  static bool HasItemsAvailable(int rarity);
  /// The item and juice pools by rarity tier, as the waves have opened them so far.
  static const Pools& AvailableItems() { return _availableItems; }
  static const Pools& AvailableJuices() { return _availableJuices; }

  /// Puts a copy at the front of the storage.
  static void DepositItem(const ItemPtr& copy);
  /// Takes a copy out of the storage; nothing when it is not there.
  static void WithdrawItem(const ItemPtr& copy);
  /// The drops of a kill: source the killer's member, destination the dead monster's.
  static void RollItemsFromMonster(const ContextPtr& context);
  static void CreateItemFromHero(const ContextPtr& context);
  static void CreateItemFromMonster(const ContextPtr& context, int minRarity);
  /// Buys a random item of `rarity` (0 to 3) at the current price; callers check gold and supply.
  static void BuyItem(int rarity);
  static void SellItem(const ItemPtr& copy);

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(Type<ItemController>& type);

 private:
  static void UpdateAvailableItems(int wave);
  /// The quality walk: each tier from the top down to `minRarity` has its chance scaled by
  /// `quality`; none succeeding gives `minRarity`.
  static ItemPtr CreateItem(float itemQuality, int minRarity, Pools* pools);
  /// The pool choice (juices by the juice chance unless given) and the walk down to a tier that
  /// holds anything.
  static ItemPtr CreateItem(int rarity, Pools* pools);
  static void UpdateGambleCost(int rarity);

  static inline ItemController* _i = nullptr;
  static inline std::array<std::shared_ptr<ReactiveValue<float>>, 4> _gambleCosts;
  static inline std::array<float, 4> _numItemsGambled{};
  static inline Pools _availableItems, _availableJuices;
  static inline std::vector<const Template*> _itemsToRemove;
  static inline std::shared_ptr<ReactiveCollection<ItemPtr>> _itemsInStorage =
      std::make_shared<ReactiveCollection<ItemPtr>>();

  bool _ready = false;
  Disposable _waveStart;
};

}  // namespace tamsel
