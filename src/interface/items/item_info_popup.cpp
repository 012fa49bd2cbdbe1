/*
 * Shows one item in the scene's single popup and carries out the actions offered on it. It holds
 * either an owned copy, with its carrier if any, or a catalogue item; each Activate clears the
 * other kind, and Fill draws whichever is set. Actions work on the copy first and then close the
 * popup, which also concludes an open item switch. Closing by a touch elsewhere leaves the switch
 * open. Created must have run before anything is activated, since it sets the shared instance and
 * the positioner.
 */
#include "interface/items/item_info_popup.h"

#include "framework/events/named_trigger.h"
#include "game/units/hero_base.h"
#include "interface/items/hero_buttons_items.h"
#include "interface/items/item_display.h"
#include "interface/items/item_switcher.h"
#include "interface/layout/quadrant_positioner.h"
#include "items/model/item.h"
#include "items/model/item_instance.h"
#include "items/model/juice.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

void Show(const Ref<Object>& object, bool shown) {
  if (Object* o = object.Get()) o->SetActive(shown);
}

bool IsPatronJuice(const Item& item) {
  const auto* juice = dynamic_cast<const Juice*>(&item);
  return juice && juice->IsForPatron();
}

}  // namespace

void ItemInfoPopup::Activate(HeroBase* source, const std::shared_ptr<ItemInstance>& item,
                             RectTransform& rect) {
  ItemInfoPopup* popup = _instance;
  if (!popup) throw InvalidOperationError("ItemInfoPopup: the scene has no item popup");
  // Asking again for what is already shown triggers a dismissal instead of filling the popup anew.
  // The carrier is compared too, so a copy that has changed hands is drawn again.
  if (Active() && popup->_itemInstance == item && popup->_carrier.Get() == source) {
    ENamedTrigger::Do(Name("dismissPopups"));
    return;
  }
  popup->_carrier = Ref<HeroBase>(source);
  popup->_itemInstance = item;
  popup->_item = nullptr;
  popup->_quad->Activate(rect);
  popup->Fill();
}

void ItemInfoPopup::Activate(const Item& item, RectTransform& rect) {
  ItemInfoPopup* popup = _instance;
  if (!popup) throw InvalidOperationError("ItemInfoPopup: the scene has no item popup");
  if (Active() && popup->_item == &item) {
    ENamedTrigger::Do(Name("dismissPopups"));
    return;
  }
  popup->_carrier = nullptr;
  popup->_itemInstance = nullptr;
  // Kept as a plain pointer, so the catalogue item must outlive its display here.
  popup->_item = &item;
  popup->Fill();
  popup->_quad->Activate(rect);
}

void ItemInfoPopup::Deactivate() {
  if (_instance) _instance->Close(false);
}

bool ItemInfoPopup::Active() { return _instance && _instance->_quad && _instance->_quad->Active(); }

const ItemInstance* ItemInfoPopup::Shown() {
  return _instance ? _instance->_itemInstance.get() : nullptr;
}

const Item* ItemInfoPopup::ShownItem() {
  if (!Active()) return nullptr;
  return _instance->_itemInstance ? &_instance->_itemInstance->item() : _instance->_item;
}

void ItemInfoPopup::Fill() {
  const Item* item = _itemInstance ? &_itemInstance->item() : _item;
  if (!item) return;
  if (_itemFrame) _itemFrame->sprite = Sprite();
  if (_itemIcon) _itemIcon->sprite = Sprite();
  // Framed and tinted for its rarity as a tile is, an owned copy and a catalogue entry alike.
  ItemDisplay::Dress(_itemFrame.Get(), _itemIcon.Get(), *item);
  if (_itemName) _itemName->text = item->Name();
  if (_description) {
    std::string text = item->Description();
    _description->text = text;
    _description->GetObject().SetActive(!text.empty());
  }
  if (_sellPrice) _sellPrice->text = CF::Do("itemPopup_sellsFor", item->SellAmount());
  // Only an owned copy can have a custom panel; for a catalogue item the container is hidden.
  const Template* view = _itemInstance ? item->CustomDescription(*_itemInstance) : nullptr;
  if (Object* container = _extraDetailsContainer.Get()) {
    if (!view) {
      container->SetActive(false);
    } else {
      // Goes from the last child down because detaching shrinks the list: three children are taken
      // as 2, 1, 0. Old panels leave the container before the new one is added.
      for (size_t i = container->Children().size(); i-- > 0;) {
        Object* child = container->Child(i);
        child->SetParent(nullptr, false);
        child->Destroy();
      }
      Object& panel = Instantiate(*view, container);
      container->SetActive(true);
      item->PrepareCustomDescription(panel, *_itemInstance);
    }
  }
  // The switcher's own copy is on its way somewhere; acting on it here would pull it from the
  // switch, so its popup only describes it.
  bool incoming = _itemInstance && !_carrier && _itemInstance.get() == ItemSwitcher::Incoming();
  // A catalogue item has no copy to act on, so it gets no buttons either.
  bool buttons = _itemInstance && !incoming;
  Show(_buttonContainer, buttons);
  if (!buttons) return;
  // Swapping needs a copy on a hero and an open switch whose incoming copy came from another hero,
  // since the swapped copy goes to that source.
  Show(_swapButton, _carrier && ItemSwitcher::Active && ItemSwitcher::Source());
  Show(_inventoryButton, static_cast<bool>(_carrier));
  Show(_consumeButton, IsPatronJuice(*item));
  Show(_sellButton, true);
}

void ItemInfoPopup::Close(bool concludeSwitcher) {
  // A popup already closed is left alone, so an action whose effects close it early does not
  // conclude the switch through its own Close.
  if (!_quad || !_quad->Active()) return;
  // Deactivated before the switch is concluded, so a Close reached from there returns at the test
  // above.
  _quad->Deactivate();
  if (ItemSwitcher::Active && concludeSwitcher) ItemSwitcher::Conclude();
  if (_carrier) HeroButtonsItems::Refresh();
  _carrier = nullptr;
  _itemInstance = nullptr;
  _item = nullptr;
}

void ItemInfoPopup::SendToInventory() {
  // The local pointer keeps the copy usable even if unassigning closes the popup and clears
  // _itemInstance.
  if (std::shared_ptr<ItemInstance> copy = _itemInstance; copy && copy->Carrier()) {
    copy->Unassign(false);
  }
  Close(true);
}

void ItemInfoPopup::Consume() {
  // Null stands for no hero; the button for this is shown only for juice meant for the Patron.
  if (std::shared_ptr<ItemInstance> copy = _itemInstance) copy->Apply(nullptr);
  Close(true);
}

void ItemInfoPopup::Sell() {
  if (std::shared_ptr<ItemInstance> copy = _itemInstance) copy->Sell();
  Close(true);
}

void ItemInfoPopup::Swap() {
  // Read before Close(true), because concluding the switch may clear its source.
  HeroBase* source = ItemSwitcher::Source();
  std::shared_ptr<ItemInstance> copy = _itemInstance;
  if (!copy || !source || !copy->Carrier()) return Close(false);
  // The slot must be free before the switch concludes. At a limit of 6, the carrier drops from 6
  // copies to 5, which leaves room for the incoming one.
  copy->Unassign(false);
  Close(true);
  // The switch has handed the incoming copy to the full hero; the freed copy takes its place.
  if (source && copy->Carrier() == nullptr &&
      source->Items().Count() < static_cast<size_t>(source->itemLimit)) {
    copy->AssignTo(source);
  }
  // Close did its refresh before the freed copy was assigned, so the row is rebuilt once more.
  HeroButtonsItems::Refresh();
}

void ItemInfoPopup::Created() {
  _instance = this;
  _quad = GetObject().GetComponent<QuadrantPositioner>();
  if (!_quad) {
    throw InvalidOperationError("ItemInfoPopup on " + GetObject().GetName() +
                                ": needs a QuadrantPositioner");
  }
}

void ItemInfoPopup::FirstFrame() {
  _nonUITouch = ENamedTrigger::Subscribe(Name("nonUITouch"), [this](const MemberPtr&) {
    if (Active()) Close(false);
  });
}

void ItemInfoPopup::Destroyed() {
  _nonUITouch.Dispose();
  // Cleared only if it still points here, so that destroying an old popup does not unregister one
  // created after it.
  if (_instance == this) _instance = nullptr;
}

void ItemInfoPopup::Describe(Type<ItemInfoPopup>& type) {
  type.Field("_itemFrame", &ItemInfoPopup::_itemFrame)
      .Field("_itemIcon", &ItemInfoPopup::_itemIcon)
      .Field("_itemName", &ItemInfoPopup::_itemName)
      .Field("_description", &ItemInfoPopup::_description)
      .Field("_sellPrice", &ItemInfoPopup::_sellPrice)
      .Field("_extraDetailsContainer", &ItemInfoPopup::_extraDetailsContainer)
      .Field("_buttonContainer", &ItemInfoPopup::_buttonContainer)
      .Field("_swapButton", &ItemInfoPopup::_swapButton)
      .Field("_inventoryButton", &ItemInfoPopup::_inventoryButton)
      .Field("_consumeButton", &ItemInfoPopup::_consumeButton)
      .Field("_sellButton", &ItemInfoPopup::_sellButton)
      .Method("Swap", &ItemInfoPopup::Swap)
      .Method("SendToInventory", &ItemInfoPopup::SendToInventory)
      .Method("Consume", &ItemInfoPopup::Consume)
      .Method("Sell", &ItemInfoPopup::Sell);
}

}  // namespace tamsel
