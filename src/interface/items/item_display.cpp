/*
 * Dresses item images and turns a press on a tile into a tap, a drag or a sale. PointerDown
 * records the start and runs Watch every frame until the press is released, passes to a new
 * ItemDragger, or is given up as a hold or scroll. Whether holder is set chooses between the
 * inventory rules and the simpler rule for a hero's row. A sale is only armed during the press and
 * carried out on release, so moving back up calls it off.
 */
#include "interface/items/item_display.h"

#include <cmath>

#include "framework/events/named_trigger.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero_base.h"
#include "interface/input/ui_controller.h"
#include "interface/items/item_drag_sell_display.h"
#include "interface/items/item_dragger.h"
#include "interface/items/item_info_popup.h"
#include "interface/items/item_switcher.h"
#include "items/model/item.h"
#include "items/model/item_instance.h"
#include "items/model/juice.h"
#include "platform/core/number_text.h"
#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/host/input.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace tamsel {
namespace {

bool IsPatronJuiceCopy(const ItemInstance& copy) {
  const auto* juice = dynamic_cast<const Juice*>(&copy.item());
  return juice && juice->IsForPatron();
}

}  // namespace

void ItemDisplay::PlaceAtPointer(Object& shown) {
  if (auto* rect = shown.GetComponent<RectTransform>()) rect->SetPosition(Input::PointerPosition());
}

void ItemDisplay::Dress(Image* frame, Image* icon, const ItemInstance& copy) {
  Dress(frame, icon, copy.item());
}

void ItemDisplay::Dress(Image* frame, Image* icon, const Item& item) {
  TamselGameController& controller = TamselGameController::Get();
  if (frame) {
    const auto& frames = controller.itemFramesByRarity;
    auto tier = static_cast<size_t>(item.RarityTier());
    // A tier beyond the frame table gets an empty sprite instead of reading past its end.
    frame->sprite = tier < frames.size() ? frames[tier] : Sprite();
    frame->color = TamselGameController::ItemFrameColour(
        dynamic_cast<const Juice*>(&item) != nullptr, item.RarityTier());
  }
  if (icon) {
    icon->sprite = item.icon;
    icon->color = Vec4(1);
  }
}

float ItemDisplay::DragThreshold() {
  EventSystem* events = EventSystem::Find();
  return events ? std::round(events->dragThreshold) : 10;
}

RectTransform* ItemDisplay::Rect() { return GetObject().GetComponent<RectTransform>(); }

void ItemDisplay::Enabled() {
  if (item) Dress(itemFrame.Get(), itemIcon.Get(), *item);
}

// A tile hidden in mid-press drops the gesture, so an armed sale is not carried out.
void ItemDisplay::Disabled() { EndGesture(); }

void ItemDisplay::EndGesture() {
  _watch.Dispose();
  DestroySellDisplay();
  _willSellOnRelease = false;
}

void ItemDisplay::PointerDown(PointerEvent&) {
  // Read before the trigger below, which may close the popup. PointerClick then knows that this
  // tap was meant to dismiss the popup and does not open it again. The item test keeps an empty
  // slot from matching a popup that shows no copy.
  _popupJustDismissed = ItemInfoPopup::Active() && item && ItemInfoPopup::Shown() == item.get();
  ENamedTrigger::Do(Name("dismissPopups"));
  if (ItemSwitcher::Active || !item) return;
  EndGesture();
  _dragInitial = Input::PointerPosition();
  _dragTime = 0;
  _watch = Scheduler::Get().EveryFrame([this] { Watch(); });
}

void ItemDisplay::Watch() {
  if (!item) return EndGesture();
  if (!UIController::Pressed) {
    // EndGesture clears the flag, so it is saved first. The local pointer keeps the copy alive
    // through Sell even if the sale takes this tile away.
    bool sell = _willSellOnRelease;
    std::shared_ptr<ItemInstance> copy = item;
    EndGesture();
    if (sell) copy->Sell();
    return;
  }
  // Real time: how long a finger may rest before it counts as a hold is the player's, not the
  // game's, and must not shrink at a faster game speed.
  _dragTime += Time::UnscaledDelta();
  float t = DragThreshold();
  Vec2 p = Input::PointerPosition();
  // Positive when the pointer has moved below its start. With a threshold of 10, a fall of more
  // than 20 arms the sale and a rise of more than 20 starts a drag.
  float down = _dragInitial.y - p.y;
  bool inInventory = !holder;
  if (inInventory) {
    bool wantSell = down > DragDistanceThreshold * t;
    if (wantSell != _willSellOnRelease) {
      _willSellOnRelease = wantSell;
      if (wantSell) {
        CreateSellDisplay();
      } else {
        DestroySellDisplay();
        // Time spent with the sale armed must not count as a hold, or coming back up after half a
        // second would end the gesture at once.
        _dragTime = 0;
      }
    }
  }
  if (_willSellOnRelease) return;
  if (inInventory) {
    // Juice for the Patron has no hero to be dragged to, so it can only be sold by pulling or
    // tapped for its popup.
    if (!IsPatronJuiceCopy(*item) && std::abs(down) > DragDistanceThreshold * t) {
      _watch.Dispose();
      CreateDragger();
      return;
    }
    // Resting too long or moving far sideways, over 80 at a threshold of 10, stops the watch; this
    // press can then neither drag nor sell.
    if (_dragTime > DragTimeThreshold ||
        std::abs(_dragInitial.x - p.x) > ScrollDistanceThreshold * t) {
      _watch.Dispose();
    }
    return;
  }
  // In a hero's row, travel in any direction past one threshold starts the drag.
  if (glm::distance(_dragInitial, p) > t) {
    _watch.Dispose();
    CreateDragger();
  }
}

void ItemDisplay::PointerClick(PointerEvent&) {
  if (_popupJustDismissed) return;
  if (!item) {
    ItemInfoPopup::Deactivate();
    return;
  }
  if (RectTransform* rect = Rect()) ItemInfoPopup::Activate(holder.Get(), item, *rect);
}

void ItemDisplay::CreateSellDisplay() {
  DestroySellDisplay();
  TamselGameController& controller = TamselGameController::Get();
  if (controller.itemDragSellDisplay.Empty() || !item) return;
  Object& shown = Instantiate(controller.itemDragSellDisplay.Get(), controller.canvasInner.Get());
  PlaceAtPointer(shown);
  if (auto* display = shown.GetComponent<ItemDragSellDisplay>()) {
    display->SetText(NumberText(item->item().SellAmount()));
  }
  _sellDisplay = Ref<Object>(&shown);
}

void ItemDisplay::DestroySellDisplay() {
  if (Object* shown = _sellDisplay.Get()) shown->Destroy();
  _sellDisplay = nullptr;
}

void ItemDisplay::CreateDragger() {
  TamselGameController& controller = TamselGameController::Get();
  if (controller.itemDraggerPrefab.Empty() || !item) return;
  Object& made = Instantiate(controller.itemDraggerPrefab.Get(), controller.canvasInner.Get());
  PlaceAtPointer(made);
  if (auto* dragger = made.GetComponent<ItemDragger>()) {
    dragger->item = item;
    dragger->source = holder;
  }
  made.SetActive(true);
}

void ItemDisplay::Describe(Type<ItemDisplay>& type) {
  type.Field("itemFrame", &ItemDisplay::itemFrame).Field("itemIcon", &ItemDisplay::itemIcon);
}

}  // namespace tamsel
