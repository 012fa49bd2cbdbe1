/*
 * Keeps the stock of items of a run: which templates can be drawn, which copies lie in storage and
 * what a gamble costs. Templates move from `pendingItems` into pools by rarity tier, juices apart
 * from other items, as waves start. Monster rolls, rewards and purchases all go through
 * `CreateItem`, and the copies through `DepositItem`. The state is static and shared by all
 * callers, so `Created` has to reset it before anything is drawn, and `UpdateAvailableItems` needs
 * a live controller in `_i`.
 */
#include "items/economy/item_controller.h"

#include <cmath>

#include "framework/events/named_trigger.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/outcomes/change_resource.h"
#include "framework/scene_statics.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/patron/patron.h"
#include "game/waves/wave_controller.h"
#include "items/model/item.h"
#include "items/model/item_instance.h"
#include "items/model/juice.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/data/type.h"
#include "platform/scene/scene.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kGold("gold");

// Dereferences the component directly, so every template listed in `pendingItems` must carry an
// `Item`.
const Item& ItemOf(const Template* itemTemplate) { return *itemTemplate->GetComponent<Item>(); }
bool IsJuice(const Template* itemTemplate) {
  return dynamic_cast<const Juice*>(&ItemOf(itemTemplate)) != nullptr;
}

float Iv(const MemberPtr& member, const char* key) {
  // Without a member the factor is 1, which leaves a product unchanged.
  return member ? member->Ivs().Get(Name(key)) : 1.0f;
}

// The amount is signed: purchases pass a negative one, sales a positive one.
void ChangeGold(float amount) {
  OChangeResource::Do(Context::Make(nullptr, Patron::HM()), kGold, amount);
}

}  // namespace

bool ItemController::HasItemsAvailable(int rarity) {
  auto r = static_cast<size_t>(rarity);
  // Weights are added and removed as floating-point numbers, so an emptied pool may keep a tiny
  // remainder instead of exactly 0.
  constexpr double Tiny = 1e-6;
  return std::abs(_availableItems[r].TotalWeight()) > Tiny ||
         std::abs(_availableJuices[r].TotalWeight()) > Tiny;
}

void ItemController::DepositItem(const ItemPtr& copy) {
  SoundController::Play("bag");
  // Inserted at the front, so the newest copy comes first.
  _itemsInStorage->Insert(0, copy);
}

void ItemController::WithdrawItem(const ItemPtr& copy) { _itemsInStorage->Remove(copy); }

void ItemController::RollItemsFromMonster(const ContextPtr& context) {
  if (!context || !context->src || !context->dest) return;
  Monster* monster = Monster::Of(context->dest);
  if (!monster) return;
  // An item chance of 0.05 with factors 1 and 1.2 gives 0.06 for each roll; the rolls are
  // independent, so one monster can yield several items.
  float chance = monster->itemChance * Iv(context->dest, "itemFrequency*") *
                 Iv(context->src, "itemFrequency%");
  int count = 0;
  for (int i = 0; i < TamselGameController::BaseNumItemRolls; ++i)
    if (Random::Value() <= chance) ++count;
  if (count == 0) return;
  float quality = Iv(context->dest, "itemQuality%") * Iv(context->src, "itemQuality%");
  // All copies are made first, so the storage starts to change only once the last one exists.
  std::vector<ItemPtr> made;
  for (int i = 0; i < count; ++i) made.push_back(CreateItem(quality, 0, nullptr));
  for (const ItemPtr& copy : made) DepositItem(copy);
}

void ItemController::CreateItemFromHero(const ContextPtr& context) {
  // Only the destination's quality counts here; the monster variants multiply in the source's as
  // well.
  DepositItem(CreateItem(Iv(context->dest, "itemQuality%"), 0, nullptr));
}

void ItemController::CreateItemFromMonster(const ContextPtr& context, int minRarity) {
  float quality = Iv(context->dest, "itemQuality%") * Iv(context->src, "itemQuality%");
  DepositItem(CreateItem(quality, minRarity, nullptr));
}

ItemController::ItemPtr ItemController::CreateItem(float itemQuality, int minRarity, Pools* pools) {
  const std::array<float, 5> chances = TamselGameController::BaseItemRarityChances();
  // Goes from the rarest tier down with a fresh roll for each, and the first hit wins. A tier
  // chance of 0.1 at quality 1.5 hits at 0.15. If every roll misses, the item comes from
  // `minRarity`, so the result is never asked for below that tier.
  for (int r = ItemRarityTiers - 1; r >= minRarity; --r) {
    if (Random::Value() <= chances[static_cast<size_t>(r)] * itemQuality)
      return CreateItem(r, nullptr);
  }
  return CreateItem(minRarity, pools);
}

ItemController::ItemPtr ItemController::CreateItem(int rarity, Pools* pools) {
  // A caller that names no pools leaves the choice between juices and other items to
  // `JuiceChance`.
  if (!pools)
    pools =
        Random::Value() < TamselGameController::JuiceChance ? &_availableJuices : &_availableItems;
  // Steps down past tiers with no entry: if 3 and 2 are empty, the draw uses 1. Tier 0 is not
  // tested, so it needs an entry.
  int r = rarity;
  while (r > 0 && (*pools)[static_cast<size_t>(r)].Count() == 0) --r;
  const Template* drawn = (*pools)[static_cast<size_t>(r)].Get();
  return std::make_shared<ItemInstance>(*drawn);
}

void ItemController::BuyItem(int rarity) {
  auto r = static_cast<size_t>(rarity);
  // Charged before the count goes up, so the buyer pays the price shown up to now and the next
  // gamble costs the new one.
  ChangeGold(-_gambleCosts[r]->Value());
  // Stays null when both kinds have weight in this tier, which leaves the choice to `CreateItem`.
  Pools* pools = nullptr;
  if (_availableItems[r].TotalWeight() == 0) {
    pools = &_availableJuices;
  } else if (_availableJuices[r].TotalWeight() == 0) {
    pools = &_availableItems;
  }
  DepositItem(CreateItem(rarity, pools));
  _numItemsGambled[r] += 1;
  UpdateGambleCost(rarity);
}

void ItemController::SellItem(const ItemPtr& copy) {
  // A carried copy is taken off its carrier; any other is expected in storage.
  if (copy->Carrier()) {
    copy->Unassign(true);
  } else {
    WithdrawItem(copy);
  }
  ChangeGold(copy->item().SellAmount());
  // There are four gamble prices, so tiers above 3 count towards the last one.
  int tier = std::min(copy->item().RarityTier(), 3);
  auto t = static_cast<size_t>(tier);
  _numItemsGambled[t] =
      std::max(0.0f, _numItemsGambled[t] - TamselGameController::ItemsUnGambledOnSell);
  UpdateGambleCost(tier);
  SoundController::Play("coinsLarge");
}

void ItemController::UpdateGambleCost(int rarity) {
  auto r = static_cast<size_t>(rarity);
  // The price grows by a constant factor with each gamble: an initial cost of 10, a multiplier of
  // 1.1 and 2 gambles give 12.1, set as 13.
  float cost = TamselGameController::ItemGambleCostInitial()[r] *
               std::pow(TamselGameController::ItemGambleCostMultiplier()[r], _numItemsGambled[r]);
  _gambleCosts[r]->Set(std::ceil(cost));
}

void ItemController::UpdateAvailableItems(int wave) {
  std::vector<TemplateRef>& pending = _i->pendingItems;
  // Runs backwards because entries are erased on the way; the indices still to visit do not shift.
  for (size_t i = pending.size(); i-- > 0;) {
    const Template* itemTemplate = &pending[i].Get();
    const Item& item = ItemOf(itemTemplate);
    // Looks one wave ahead: at wave 0 the items for wave 1 come in.
    if (item.AvailableAtWaveNumber() > wave + 1) continue;
    Pools& pools = IsJuice(itemTemplate) ? _availableJuices : _availableItems;
    pools[static_cast<size_t>(item.RarityTier())].Add(itemTemplate, item.Weight());
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    // -1 marks an item that never leaves its pool; the others are remembered for the second loop.
    if (item.UnavailableAfterWaveNumber() != -1) _itemsToRemove.push_back(itemTemplate);
  }
  // Runs after the additions, so a template whose time is already over goes in and out within one
  // call.
  for (size_t i = _itemsToRemove.size(); i-- > 0;) {
    const Template* itemTemplate = _itemsToRemove[i];
    const Item& item = ItemOf(itemTemplate);
    if (item.UnavailableAfterWaveNumber() > wave + 1) continue;
    _itemsToRemove.erase(_itemsToRemove.begin() + static_cast<std::ptrdiff_t>(i));
    // Must pick the pool by the same test as the first loop, or the template would be sought in
    // the wrong one.
    Pools& pools = IsJuice(itemTemplate) ? _availableJuices : _availableItems;
    pools[static_cast<size_t>(item.RarityTier())].Remove(itemTemplate);
  }
  onAvailableItemsChanged.Invoke();
}

void ItemController::Created() {
  // Set first, because `UpdateAvailableItems` below reads the pending list through it.
  _i = this;
  // The copies of a run end with it, so that nothing outlives the scene (a scene without a
  // controller starts with an empty storage).
  ResetAtSceneUnload(&_itemsInStorage, [] {
    _itemsInStorage = std::make_shared<ReactiveCollection<ItemPtr>>();
    _itemsToRemove.clear();
  });
  const std::array<float, 4> initial = TamselGameController::ItemGambleCostInitial();
  for (size_t r = 0; r < _gambleCosts.size(); ++r)
    _gambleCosts[r] = std::make_shared<ReactiveValue<float>>(initial[r]);
  _numItemsGambled = {};
  _itemsInStorage = std::make_shared<ReactiveCollection<ItemPtr>>();
  _itemsToRemove.clear();
  _availableItems = Pools();
  _availableJuices = Pools();
  UpdateAvailableItems(0);
  // Set before the event, so that a listener that asks already sees the controller as ready.
  _ready = true;
  onReady.Invoke();
  // `UpdateAvailableItems` has raised this once already; this call follows `onReady`, when
  // listeners have had the chance to set themselves up.
  onAvailableItemsChanged.Invoke();
}

void ItemController::FirstFrame() {
  _waveStart = ENamedTrigger::Subscribe(Name("waveStart"), [](const MemberPtr&) {
    UpdateAvailableItems(WaveController::CurrentWaveNum());
  });
}

void ItemController::Destroyed() {
  // Ends the subscription before `_i` is cleared, so no wave start can reach the update without a
  // controller.
  _waveStart.Dispose();
  // Cleared only if it still points here; a controller created since then keeps its place.
  if (_i == this) _i = nullptr;
}

void ItemController::Describe(Type<ItemController>& type) {
  type.Field("pendingItems", &ItemController::pendingItems);
}

}  // namespace tamsel
