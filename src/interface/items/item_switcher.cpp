/*
 * Runs one exchange at a time through static state and the current instance. Activate records the
 * copy, its origin and the full hero, then shows the panel and selects that hero. Conclude tries
 * the hand-over, while Cancel and the "dismissUI" trigger give it up; all three end in Dismiss,
 * which undoes what Activate set and takes the player back to where the copy came from.
 */
#include "interface/items/item_switcher.h"

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/scene_statics.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero_base.h"
#include "interface/hud/hero_hud.h"
#include "interface/input/ui_controller.h"
#include "interface/items/inventory.h"
#include "interface/items/item_display.h"
#include "interface/items/item_info_popup.h"
#include "interface/layout/popup_widgets.h"
#include "items/economy/item_controller.h"
#include "items/model/item_instance.h"
#include "platform/core/error.h"
#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "services/sound/sound_controller.h"

namespace tamsel {

// Null also when the copy came from storage, so Active, not this, tells whether a switch is open.
HeroBase* ItemSwitcher::Source() {
  return Active && _instance ? _instance->_source.Get() : nullptr;
}
HeroBase* ItemSwitcher::Destination() {
  return Active && _instance ? _instance->_dest.Get() : nullptr;
}
const ItemInstance* ItemSwitcher::Incoming() {
  return Active && _instance ? _instance->_item.get() : nullptr;
}
Object* ItemSwitcher::IncomingTile() {
  return Active && _instance ? _instance->_itemDisplay.Get() : nullptr;
}

void ItemSwitcher::Activate(HeroBase* source, HeroBase* dest,
                            const std::shared_ptr<ItemInstance>& item) {
  ItemSwitcher* self = _instance;
  if (!self) throw InvalidOperationError("ItemSwitcher: the scene has no item switcher");
  // Checked before any state changes, so a call without a hero or a copy leaves the interface as
  // it was.
  if (!dest || !item) return;
  Active = true;
  UIController::State = UIController::Special;
  self->_source = Ref<HeroBase>(source);
  // Kept apart from _source: if that reference reads null later, Conclude must not take a hero's
  // copy for one from storage, and Dismiss must not reopen the inventory for it.
  self->_fromHero = source != nullptr;
  self->_dest = Ref<HeroBase>(dest);
  self->_item = item;
  const TemplateRef& prefab = TamselGameController::Get().itemDisplayPrefab;
  if (Object* container = self->_itemContainer.Get(); container && !prefab.Empty()) {
    Object& tile = Instantiate(prefab.Get(), container);
    tile.SetSiblingIndex(0);
    if (auto* display = tile.GetComponent<ItemDisplay>()) display->item = item;
    tile.SetActive(true);
    self->_itemDisplay = Ref<Object>(&tile);
  }
  // Raised before SelectHero so that it already holds while the full hero is selected; Dismiss
  // lowers it before its own selection.
  HeroHUD::forceCanActivate = true;
  UIController::SelectHero(dest);
  if (self->_pivot) self->_pivot->SetActive(true);
  SoundController::Play("slide");
}

void ItemSwitcher::Conclude() {
  ItemSwitcher* self = _instance;
  if (!Active || !self) return;
  HeroBase* dest = self->_dest.Get();
  const std::shared_ptr<ItemInstance>& item = self->_item;
  // The copy must still be where the drag took it from, and the hero must have room: otherwise
  // the switch ends with nothing moved.
  bool inPlace = item && (self->_fromHero ? self->_source && item->Carrier() == self->_source.Get()
                                          : !item->Carrier() &&
                                                ItemController::ItemsInStorage().Contains(item));
  // With a limit of 6, five held items let the copy in and six do not; the panel closes either
  // way.
  if (dest && inPlace && dest->Items().Count() < static_cast<size_t>(dest->itemLimit)) {
    item->AssignTo(dest);
  }
  self->Dismiss();
}

void ItemSwitcher::Cancel() { Dismiss(); }

void ItemSwitcher::Dismiss() {
  if (!Active) return;
  // Cleared first, so that a Dismiss reached again from the steps below returns at once.
  Active = false;
  UIController::State = UIController::Normal;
  if (_pivot) _pivot->SetActive(false);
  HeroHUD::forceCanActivate = false;
  if (ItemInfoPopup::Active()) ItemInfoPopup::Deactivate();
  if (!_fromHero) Inventory::Reopen();
  // Must run before _source is cleared below; for a copy from storage it passes null.
  UIController::SelectHero(_source.Get());
  if (Object* tile = _itemDisplay.Get()) {
    tile->SetParent(nullptr, false);
    tile->Destroy();
  }
  _itemDisplay = nullptr;
  _item = nullptr;
  _source = nullptr;
  _dest = nullptr;
  SoundController::Play("slide");
}

void ItemSwitcher::Created() {
  _instance = this;
  _pivot = GetObject().GetComponent<Pivot>();
  ResetAtSceneUnload(&Active, [] { Active = false; });
}

void ItemSwitcher::FirstFrame() {
  _dismissUI = ENamedTrigger::Subscribe(Name("dismissUI"), [this](const MemberPtr&) {
    if (Active) Dismiss();
  });
}

void ItemSwitcher::Destroyed() {
  _dismissUI.Dispose();
  // A switcher destroyed after another has taken its place must not wipe the newer one's
  // registration or its open switch.
  if (_instance == this) {
    _instance = nullptr;
    Active = false;
  }
}

void ItemSwitcher::Describe(Type<ItemSwitcher>& type) {
  type.Field("_itemContainer", &ItemSwitcher::_itemContainer)
      .Method("Cancel", &ItemSwitcher::Cancel);
}

}  // namespace tamsel
