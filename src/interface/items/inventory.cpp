/*
 * Keeps a row of item tiles in step with ItemController's stored copies, and shows or hides the
 * panel by writing the "active" meta of the inventory member. The first frame subscribes to
 * additions and removals, then builds tiles for what is already stored. A tile's child index in
 * the container must equal its copy's storage index, since removal finds the tile by that index
 * alone.
 */
#include "interface/items/inventory.h"

#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "interface/items/item_display.h"
#include "items/economy/item_controller.h"
#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

const Name kActive("active");

}  // namespace

void Inventory::Reopen() {
  if (!TamselGameController::Instance()) return;
  if (MemberPtr hm = TamselGameController::InventoryHM()) OSetMeta::Do(hm, kActive, Any(true));
}

void Inventory::Toggle() {
  MemberPtr hm = TamselGameController::InventoryHM();
  if (!hm) return;
  // A member without the meta counts as hidden, so the first toggle writes true.
  bool shown = DVMeta<bool>::GetOrDefault(hm, kActive, false);
  OSetMeta::Do(hm, kActive, Any(!shown));
}

void Inventory::FirstFrame() {
  const auto& stored = ItemController::ItemsInStorage();
  _watches.Add(
      stored.ObserveAdd().Subscribe([this](const CollectionAdd<ItemController::ItemPtr>& add) {
        Add(add.index);
        ShowWhetherEmpty();
      }));
  _watches.Add(stored.ObserveRemove().Subscribe(
      [this](const CollectionRemove<ItemController::ItemPtr>& removed) {
        Remove(removed.index);
        ShowWhetherEmpty();
      }));
  for (size_t i = 0; i < stored.Count(); ++i) Add(i);
  ShowWhetherEmpty();
}

void Inventory::Destroyed() { _watches.Dispose(); }

void Inventory::Add(size_t index) {
  Object* container = itemDisplayContainer.Get();
  const TemplateRef& prefab = TamselGameController::Get().itemDisplayPrefab;
  if (!container || prefab.Empty()) return;
  Object& tile = Instantiate(prefab.Get(), container);
  // Moves the tile to the storage index so that both orders stay equal. An addition at 0 puts the
  // new tile ahead of all the others, and a later removal at 0 finds it there.
  tile.SetSiblingIndex(static_cast<int>(index));
  if (auto* display = tile.GetComponent<ItemDisplay>()) {
    display->item = ItemController::ItemsInStorage()[index];
  }
  // The copy must be in place before this, because ItemDisplay takes its look from it when
  // enabled.
  tile.SetActive(true);
}

void Inventory::Remove(size_t index) {
  Object* container = itemDisplayContainer.Get();
  if (!container || index >= container->Children().size()) return;
  Object* tile = container->Child(index);
  // Out of the container at once, so that a second change in this frame finds the right index.
  tile->SetParent(nullptr, false);
  tile->Destroy();
}

void Inventory::ShowWhetherEmpty() {
  if (Object* empty = emptyState.Get())
    empty->SetActive(ItemController::ItemsInStorage().Count() == 0);
}

void Inventory::Describe(Type<Inventory>& type) {
  type.Field("itemDisplayContainer", &Inventory::itemDisplayContainer)
      .Field("emptyState", &Inventory::emptyState)
      .Method("Toggle", &Inventory::Toggle);
}

}  // namespace tamsel
