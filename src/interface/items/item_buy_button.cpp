/*
 * Runs a shop button from waiting for its data to making the purchase. Enabling tries to prepare
 * at once, and the ready signals of the Patron and the item economy try again if either is late.
 * Once prepared, changes of price, gold and availability all lead to RefreshDisplay, which decides
 * whether a press may buy. Disabling drops the subscriptions and the prepared flag, so the next
 * enabling starts afresh.
 */
#include "interface/items/item_buy_button.h"

#include "framework/extensions.h"
#include "framework/values/state_readers.h"
#include "game/patron/patron.h"
#include "items/economy/item_controller.h"
#include "platform/core/number_text.h"
#include "platform/data/type.h"

namespace tamsel {

void ItemBuyButton::Enabled() {
  _prepareWatchers.Add(ItemController::onReady.Add([this] { Prepare(); }));
  _prepareWatchers.Add(Patron::onReady.Add([this] { Prepare(); }));
  // Availability changes with every wave window, so it is watched for as long as the button is
  // shown, not only until it is ready.
  _disp.Add(ItemController::onAvailableItemsChanged.Add([this] {
    if (_prepared) {
      RefreshDisplay();
    } else {
      Prepare();
    }
  }));
  Prepare();
}

void ItemBuyButton::Prepare() {
  if (_prepared || !Patron::Ready() || !ItemController::Ready()) return;
  // A rarity outside the cost table leaves the button unprepared; with four costs, 0 to 3 pass.
  // The sign is tested first because the cast would turn -1 into a huge index.
  if (_rarity < 0 || static_cast<size_t>(_rarity) >= ItemController::GambleCosts().size()) return;
  if (_button) _click = _button->onClick.Add([this] { Clicked(); });
  const auto& cost = ItemController::GambleCosts()[static_cast<size_t>(_rarity)];
  _disp.Add(Extensions::SubscribeAndDo(*cost, [this](const float& value) {
    _gambleCost = value;
    RefreshDisplay();
  }));
  auto gold = DVResource::GetOrDefaultReactive(Patron::HM(), Name("gold"));
  _disp.Add(Extensions::SubscribeAndDo(*gold.obj, [this](const float& value) {
    _gold = value;
    RefreshDisplay();
  }));
  _disp.Add(std::move(gold).ToDisposable());
  _prepared = true;
  ClearPrepareWatchers();
  // Refreshes asked for while subscribing returned early because _prepared was still false, so the
  // first real one happens here.
  RefreshDisplay();
}

void ItemBuyButton::ClearPrepareWatchers() { _prepareWatchers.Dispose(); }

void ItemBuyButton::RefreshDisplay() {
  if (!_prepared) return;
  if (_text) _text->text = NumberText(_gambleCost);
  if (_button) {
    _button->interactable = ItemController::HasItemsAvailable(_rarity) && _gambleCost <= _gold;
  }
}

void ItemBuyButton::Clicked() {
  // The button may be pressed in the frame its price rose past the gold.
  RefreshDisplay();
  if (!_prepared || (_button && !_button->interactable)) return;
  ItemController::BuyItem(_rarity);
}

void ItemBuyButton::Disabled() {
  ClearPrepareWatchers();
  _click.Dispose();
  _disp.Dispose();
  _prepared = false;
}

void ItemBuyButton::Describe(Type<ItemBuyButton>& type) {
  type.Field("_rarity", &ItemBuyButton::_rarity)
      .Field("_button", &ItemBuyButton::_button)
      .Field("_text", &ItemBuyButton::_text);
}

}  // namespace tamsel
