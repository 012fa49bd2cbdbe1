/*
 * Carries one item copy under the pointer from a tile to a hero or back to the inventory. While
 * the press lasts, Move follows the hovered hero, its selection circle and the confirm pair; on
 * release it transfers at once if confirmations are skipped, or waits for the pair. DoTransfer and
 * Cancel both set _ended and destroy the object, so only the first of them counts. Destroyed then
 * restores the camera and interface modes that Enabled changed, unless the switcher has taken
 * over.
 */
#include "interface/items/item_dragger.h"

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero_base.h"
#include "interface/camera/main_camera.h"
#include "interface/confirm/confirm_cancel_buttons.h"
#include "interface/input/ui_controller.h"
#include "interface/items/inventory.h"
#include "interface/items/item_display.h"
#include "interface/items/item_switcher.h"
#include "interface/settings/settings.h"
#include "items/economy/item_controller.h"
#include "items/model/item.h"
#include "items/model/item_instance.h"
#include "items/model/juice.h"
#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/host/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"

namespace tamsel {

void ItemDragger::Enabled() {
  _subscriptions.Add(ConfirmCancelButtons::onConfirm.Add([this] { DoTransfer(); }));
  _subscriptions.Add(ConfirmCancelButtons::onCancel.Add([this] { Cancel(); }));
  // Subscriptions are renewed at each enabling because Disabled drops them, but the setup below
  // must run once.
  if (_started || !item) return;
  _started = true;
  // Remembered apart from source, which goes empty if that hero is lost; the copy would then pass
  // for one dragged from the inventory.
  _fromHero = static_cast<bool>(source);
  ItemDisplay::Dress(_itemFrame.Get(), _itemIcon.Get(), *item);
  ItemDisplay::PlaceAtPointer(GetObject());
  if (ConfirmCancelButtons* pair = ConfirmCancelButtons::Instance()) {
    pair->MoveTo(Input::PointerPosition());
  }
  ConfigureForInventory();
  UIController::State = UIController::Special;
  UIController::PressedOverUI = false;
  MainCamera::Mode = MainCamera::PanMode::Push;
  // The press began on a tile; the interface marks it as over itself during this frame.
  _releasePress = Scheduler::Get().NextFrame([] { UIController::PressedOverUI = false; });
  ENamedTrigger::Do(Name("dismissUI"));
}

void ItemDragger::Disabled() { _subscriptions.Dispose(); }

void ItemDragger::ConfigureForInventory() {
  if (ConfirmCancelButtons* pair = ConfirmCancelButtons::Instance()) {
    pair->Configure(true, true, _confirmInventoryColour, &_confirmInventorySprite);
  }
}

void ItemDragger::Frame() { Move(); }

void ItemDragger::Move() {
  if (_ended || UIController::PressedOverUI) return;
  if (UIController::Pressed) {
    HeroBase* hovered = UIController::HoveredHero.Get();
    if (_destination.Get() != hovered || (_hadDestination && !hovered && _selectionCircle)) {
      // Read before _destination is replaced. The pair is set up for a hero only when coming from
      // none, so moving straight from one hero to another leaves it as it is.
      bool hadNone = !_destination;
      _destination = Ref<HeroBase>(hovered);
      _hadDestination = hovered != nullptr;
      if (!hovered) {
        DestroyCircle();
        ConfigureForInventory();
      } else {
        PlaceCircle(*hovered);
        if (hadNone) {
          if (ConfirmCancelButtons* pair = ConfirmCancelButtons::Instance()) {
            pair->Configure(!Settings::ConfirmationSkip().Value(), true);
          }
        }
      }
    }
    ItemDisplay::PlaceAtPointer(GetObject());
    if (ConfirmCancelButtons* pair = ConfirmCancelButtons::Instance()) {
      pair->MoveTo(Input::PointerPosition());
    }
    return;
  }
  // Reached once the press is released. Without a destination nothing happens here, so a drop
  // outside any hero waits for the confirm button even when confirmations are skipped.
  if (_destination && Settings::ConfirmationSkip().Value()) DoTransfer();
}

void ItemDragger::PlaceCircle(HeroBase& hero) {
  Object& heroObject = hero.GetObject();
  if (!_selectionCircle) {
    const TemplateRef& prefab = TamselGameController::Get().heroSelectedCirclePrefab;
    if (prefab.Empty()) return;
    _selectionCircle = Ref<Object>(&Instantiate(prefab.Get(), &heroObject));
  }
  Object& circle = *_selectionCircle;
  // One circle serves the whole drag and moves from hero to hero. Its local transform is reset
  // afterwards so that it sits at the new hero's origin.
  if (circle.Parent() != &heroObject) circle.SetParent(&heroObject, false);
  circle.transform.SetLocalPosition(Vec3(0));
  circle.transform.SetLocalRotation(Quat(1, 0, 0, 0));
  auto* footprint = heroObject.GetComponent<BoxCollider>();
  // Sized by the collider's depth: a size.z of 2 gives a scale of 2 on all axes, and a hero
  // without a box collider gets 1.
  circle.transform.SetLocalScale(Vec3(footprint ? footprint->size.z : 1.0f));
}

void ItemDragger::DestroyCircle() {
  if (Object* circle = _selectionCircle.Get()) circle->Destroy();
  _selectionCircle = nullptr;
}

bool ItemDragger::StillValid() const {
  if (!item) return false;
  // A chosen hero that has since gone leaves the reference empty but the flag set. Without this
  // test its loss would read as a drop to the inventory.
  if (_hadDestination && !_destination) return false;
  if (_fromHero) return source && item->Carrier() == source.Get();
  // The copy may have been sold or assigned by other means while the drag waited for confirmation.
  return ItemController::ItemsInStorage().Contains(item) && !item->Carrier();
}

void ItemDragger::DoTransfer() {
  if (_ended) return;
  _ended = true;
  HeroBase* dest = _destination.Get();
  // Equal ends mean there is nothing to move: a copy dropped on its own hero, or an inventory copy
  // dropped on none, where both are null.
  if (StillValid() && source.Get() != dest) {
    const bool isJuice = dynamic_cast<const Juice*>(&item->item()) != nullptr;
    // Juice is tested before the item limit, so a full hero can still take it. Dropped on no hero,
    // it stays where it was.
    if (isJuice) {
      if (dest) item->Apply(dest);
    } else if (dest && dest->Items().Count() >= static_cast<size_t>(dest->itemLimit)) {
      _openedSwitcher = true;
      ItemSwitcher::Activate(source.Get(), dest, item);
    } else {
      // With no destination this passes null, which takes the copy off its hero.
      item->AssignTo(dest);
    }
  }
  GetObject().Destroy();
}

void ItemDragger::Cancel() {
  if (_ended) return;
  _ended = true;
  GetObject().Destroy();
}

void ItemDragger::Destroyed() {
  _subscriptions.Dispose();
  _releasePress.Dispose();
  DestroyCircle();
  // During shutdown or after the game is over, the pair, camera and inventory may be going away
  // too, so nothing is restored.
  if (!_started || !TamselGameController::Instance() || TamselGameController::IsGameOver ||
      HMBehaviour::ApplicationQuiting) {
    return;
  }
  if (ConfirmCancelButtons* pair = ConfirmCancelButtons::Instance()) pair->Configure(false, true);
  MainCamera::Mode = MainCamera::DefaultMode;
  // The switch is still going on, so the interface state must not return to normal under it.
  if (_openedSwitcher) return;
  UIController::State = UIController::Normal;
  // Returns the player to where the drag began: the inventory panel, or the source hero's
  // selection.
  if (!source) {
    Inventory::Reopen();
  } else {
    UIController::SelectHero(source.Get());
  }
}

void ItemDragger::Describe(Type<ItemDragger>& type) {
  type.Field("_itemFrame", &ItemDragger::_itemFrame)
      .Field("_itemIcon", &ItemDragger::_itemIcon)
      .Field("_confirmInventoryColour", &ItemDragger::_confirmInventoryColour)
      .Field("_confirmInventorySprite", &ItemDragger::_confirmInventorySprite);
}

}  // namespace tamsel
