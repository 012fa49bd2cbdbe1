/*
 * Builds the catalogue's item and monster ability pages and lets each tile open or close a popup.
 * The two lists read their entries from controllers of the scene and make tiles from them, handing
 * each its data before it is switched on, since a tile draws itself once in FirstFrame. On a tile,
 * PointerDown must run before SummonPopup: it notes whether the popup already shows this tile and
 * then dismisses popups, and SummonPopup uses up that note.
 */
#include "interface/menus/menu_catalogue.h"

#include "framework/events/named_trigger.h"
#include "game/abilities/monster_ability.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/waves/wave_controller.h"
#include "interface/abilities/monster_ability_details.h"
#include "interface/items/item_info_popup.h"
#include "interface/layout/quadrant_positioner.h"
#include "items/economy/item_controller.h"
#include "items/model/item.h"
#include "items/model/juice.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

const Name kDismissPopups("dismissPopups");

RectTransform& DisplayRect(Component& component) {
  auto* rect = component.GetObject().GetComponent<RectTransform>();
  if (!rect)
    throw InvalidOperationError(component.GetObject().GetName() + ": needs a RectTransform");
  return *rect;
}

// A rarity outside the frame list leaves the sprite as it was, while the colour is set regardless:
// with 3 frames, rarity 2 takes the last one, and rarity 3 or -1 changes only the colour. The cast
// gives null for an item that is not a Juice.
void ShowItem(const Item& item, const Ref<Image>& frame, const Ref<Image>& icon) {
  if (frame) {
    const std::vector<Sprite>& frames = TamselGameController::Get().itemFramesByRarity;
    int rarity = item.RarityTier();
    if (rarity >= 0 && static_cast<size_t>(rarity) < frames.size())
      frame->sprite = frames[static_cast<size_t>(rarity)];
    frame->color = TamselGameController::ItemFrameColour(dynamic_cast<const Juice*>(&item), rarity);
  }
  if (icon) icon->sprite = item.icon;
}

/// Makes a stored-inactive tile under `container` and lets `set` fill it before it wakes.
template <class Tile, class Set>
void AddTile(const TemplateRef& prefab, Object& container, Set&& set) {
  Object& tile = Instantiate(prefab.Get(), &container);
  auto* component = tile.GetComponent<Tile>();
  if (!component)
    throw InvalidOperationError("catalogue tile \"" + prefab.name.Str() +
                                "\" has no tile component");
  set(*component);
  tile.SetActive(true);
}

}  // namespace

void MenuItemDisplay::FirstFrame() {
  if (item) ShowItem(*item, itemFrame, itemIcon);
}

void MenuItemDisplay::PointerDown(PointerEvent&) {
  // Read before the dismissal below, which may change what the popup shows. The item test keeps an
  // empty tile from matching a null shown item.
  _popupJustDismissed = item && ItemInfoPopup::ShownItem() == item;
  ENamedTrigger::Do(kDismissPopups);
}

// A first press leaves the flag false and opens the popup; a second sets it in PointerDown, so
// this call only resets it and the popup stays closed; a third opens it again.
void MenuItemDisplay::SummonPopup() {
  if (_popupJustDismissed) {
    _popupJustDismissed = false;
    return;
  }
  if (item) ItemInfoPopup::Activate(*item, DisplayRect(*this));
}

void MenuItemDisplay::Describe(Type<MenuItemDisplay>& type) {
  type.Field("itemFrame", &MenuItemDisplay::itemFrame)
      .Field("itemIcon", &MenuItemDisplay::itemIcon)
      .Method("SummonPopup", &MenuItemDisplay::SummonPopup);
}

void MenuItemList::FirstFrame() {
  if (!container) return;
  for (const TemplateRef& entry : ItemController::AllItems()) {
    const Item* item = entry.Get().GetComponent<Item>();
    // An entry without an Item is passed over, whereas the ability list throws on an entry of the
    // wrong type.
    if (!item) continue;
    AddTile<MenuItemDisplay>(tilePrefab, *container,
                             [item](MenuItemDisplay& tile) { tile.item = item; });
  }
}

void MenuItemList::Describe(Type<MenuItemList>& type) {
  type.Field("tilePrefab", &MenuItemList::tilePrefab).Field("container", &MenuItemList::container);
}

void MenuMonsterAbilityList::FirstFrame() {
  const WaveController* waves = WaveController::Instance();
  if (!container || !waves) return;
  for (const TemplateRef& entry : waves->_allMonsterAbilities) {
    const auto* ability = entry.Get().GetComponent<MonsterAbility>();
    if (!ability)
      throw InvalidOperationError("\"" + entry.name.Str() + "\" is not a monster ability");
    AddTile<MenuMonsterAbilityDisplay>(tilePrefab, *container,
                                       [this, ability](MenuMonsterAbilityDisplay& tile) {
                                         tile.ability = ability;
                                         tile.popup = popup;
                                       });
  }
}

void MenuMonsterAbilityList::Describe(Type<MenuMonsterAbilityList>& type) {
  type.Field("tilePrefab", &MenuMonsterAbilityList::tilePrefab)
      .Field("container", &MenuMonsterAbilityList::container)
      .Field("popup", &MenuMonsterAbilityList::popup);
}

void MenuMonsterAbilityDisplay::FirstFrame() {
  if (!ability) return;
  const std::vector<Vec4>& colours = TamselGameController::Get().monsterAbilityBackgroundColours;
  const auto kind = static_cast<size_t>(ability->Type());
  // The cast to an unsigned type turns a negative kind into a huge one, so the single comparison
  // rejects both ends and the background then keeps its colour.
  if (Image* image = background.Get(); image && kind < colours.size()) image->color = colours[kind];
  if (Image* image = icon.Get()) image->sprite = ability->icon;
}

// The stored ability alone is no proof of an open popup, as it can remain after a dismissal; the
// positioner must be active too.
bool MenuMonsterAbilityDisplay::PopupShowsThis() const {
  const MonsterAbilityDetails* details = popup.Get();
  if (!details || details->monsterAbility != ability) return false;
  const auto* positioner = details->GetObject().GetComponent<QuadrantPositioner>();
  return positioner && positioner->Active();
}

void MenuMonsterAbilityDisplay::PointerDown(PointerEvent&) {
  _popupJustDismissed = ability && PopupShowsThis();
  ENamedTrigger::Do(kDismissPopups);
}

void MenuMonsterAbilityDisplay::SummonPopup() {
  if (_popupJustDismissed) {
    _popupJustDismissed = false;
    return;
  }
  MonsterAbilityDetails* details = popup.Get();
  if (!ability || !details) return;
  // RefreshDisplay takes no argument, so the ability has to be stored first for the redraw to find
  // it.
  details->monsterAbility = ability;
  details->RefreshDisplay();
  if (auto* positioner = details->GetObject().GetComponent<QuadrantPositioner>())
    positioner->Activate(DisplayRect(*this));
}

void MenuMonsterAbilityDisplay::Describe(Type<MenuMonsterAbilityDisplay>& type) {
  type.Field("popup", &MenuMonsterAbilityDisplay::popup)
      .Field("background", &MenuMonsterAbilityDisplay::background)
      .Field("icon", &MenuMonsterAbilityDisplay::icon)
      .Method("SummonPopup", &MenuMonsterAbilityDisplay::SummonPopup);
}

}  // namespace tamsel
