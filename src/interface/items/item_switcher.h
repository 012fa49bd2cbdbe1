#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "platform/core/disposable.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

template <class T>
class Type;
class HeroBase;
class ItemInstance;
class Pivot;

/// The panel shown when a copy is dropped on a hero with no free slot: it holds the incoming copy
/// while the player frees one of that hero's slots through the item popup (which then hands the
/// copy over), or cancels. While it is open the hero display shows the full hero without its
/// buttons, and presses on tiles start no drag.
class ItemSwitcher final : public Component {
 public:
  /// Whether a switch is open; false again whenever a scene unloads.
  static inline bool Active = false;

  Ref<Object> _itemContainer;

  static void Activate(HeroBase* source, HeroBase* dest, const std::shared_ptr<ItemInstance>& item);
  /// Hands the incoming copy to the full hero and closes; the popup calls it once a slot is free.
  static void Conclude();
  /// The hero the incoming copy came from, or none.
  static HeroBase* Source();
  static HeroBase* Destination();
  static const ItemInstance* Incoming();
  /// The incoming copy's tile.
  static Object* IncomingTile();
  static ItemSwitcher* Instance() { return _instance; }

  /// The cancel button's action.
  void Cancel();
  void Dismiss();

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(Type<ItemSwitcher>& type);

 private:
  static inline ItemSwitcher* _instance = nullptr;
  Pivot* _pivot = nullptr;
  Ref<Object> _itemDisplay;
  Ref<HeroBase> _source, _dest;
  bool _fromHero = false;
  std::shared_ptr<ItemInstance> _item;
  Disposable _dismissUI;
};

}  // namespace tamsel
