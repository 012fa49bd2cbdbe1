/*
 * Shows the slots of the current hero as a row of tiles. An outer watch follows the "hero" value
 * and an inner one follows that hero's item count; both lead to Rebuild, which replaces the whole
 * row. Refresh lets other code ask for the same rebuild without a reference to the row.
 */
#include "interface/items/hero_buttons_items.h"

#include "framework/extensions.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero.h"
#include "game/units/hero_base.h"
#include "interface/items/item_display.h"
#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"

namespace tamsel {

void HeroButtonsItems::Refresh() {
  if (_instance) _instance->Rebuild();
}

void HeroButtonsItems::Created() { _instance = this; }

void HeroButtonsItems::FirstFrame() {
  MemberPtr hm = Extensions::GetHM(&GetObject());
  if (!hm) return;
  auto hero = DVMeta<Ref<Hero>>::GetOrDefaultReactive(hm, Name("hero"));
  _watches.Add(Extensions::SubscribeAndDo(*hero.obj, [this](const Ref<Hero>& shown) {
    _hero = Ref<HeroBase>(shown ? shown->Base() : nullptr);
    // Dropped before the new hero is watched, so the previous hero's items no longer trigger
    // rebuilds.
    _heroItems.Dispose();
    // The row follows the copies coming and going while it shows the hero.
    if (HeroBase* base = _hero.Get()) {
      _heroItems =
          base->Items().ObserveCountChanged().Subscribe([this](const size_t&) { Rebuild(); });
    }
    Rebuild();
  }));
  _watches.Add(std::move(hero).ToDisposable());
}

void HeroButtonsItems::Destroyed() {
  _watches.Dispose();
  _heroItems.Dispose();
  if (_instance == this) _instance = nullptr;
}

void HeroButtonsItems::Rebuild() {
  HeroBase* hero = _hero.Get();
  // With no hero the existing tiles stay as they are.
  if (!hero) return;
  const TemplateRef& prefab = TamselGameController::Get().itemDisplayPrefab;
  if (prefab.Empty()) return;
  Object& row = GetObject();
  // Detaching a tile shortens the child list, so the loop runs from the end to keep the remaining
  // indexes valid.
  for (size_t i = row.Children().size(); i-- > 0;) {
    Object* tile = row.Child(i);
    tile->SetParent(nullptr, false);
    tile->Destroy();
  }
  const auto& items = hero->Items();
  // The limit sets the number of tiles: a limit of 3 with one item gives one filled tile and two
  // empty ones.
  for (int slot = 0; slot < hero->itemLimit; ++slot) {
    Object& tile = Instantiate(prefab.Get(), &row);
    auto* display = tile.GetComponent<ItemDisplay>();
    if (display && static_cast<size_t>(slot) < items.Count()) {
      display->item = items[static_cast<size_t>(slot)];
      display->holder = Ref<HeroBase>(hero);
    }
    // Activated after the item and holder are set, so the tile has them once it is active.
    tile.SetActive(true);
  }
}

void HeroButtonsItems::Describe(Type<HeroButtonsItems>&) {}

}  // namespace tamsel
