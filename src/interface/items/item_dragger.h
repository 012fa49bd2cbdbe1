#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace tamsel {

template <class T>
class Type;
class HeroBase;
class ItemInstance;

/// A copy being dragged onto a hero, drawn under the pointer with the confirm and cancel pair
/// beside it. Over a hero it rings the hero; released, it hands the copy over at once when
/// confirmations are skipped, or waits for the pair. A drop outside any hero sends a hero's copy
/// back to the inventory. Stored inactive, so that `item` and `source` are set before it starts.
class ItemDragger final : public Component {
 public:
  std::shared_ptr<ItemInstance> item;
  /// The hero the copy came from; none for the inventory.
  Ref<HeroBase> source;
  Ref<Image> _itemFrame, _itemIcon;
  /// The look of the confirm button while the drop would send the copy to the inventory.
  Vec4 _confirmInventoryColour{1, 1, 1, 1};
  Sprite _confirmInventorySprite;

  HeroBase* Destination() const { return _destination.Get(); }

  /// Hands the copy to the hero under the pointer (or to the inventory), opening the switcher when
  /// that hero is full; the confirm button's action.
  void DoTransfer();
  void Cancel();

  void Enabled() override;
  void Frame() override;
  void Disabled() override;
  void Destroyed() override;

  static void Describe(Type<ItemDragger>& type);

 private:
  void Move();
  void ConfigureForInventory();
  void PlaceCircle(HeroBase& hero);
  void DestroyCircle();
  /// The copy is still where the drag found it, and the hero under the pointer still stands.
  bool StillValid() const;

  Ref<HeroBase> _destination;
  bool _hadDestination = false;
  Ref<Object> _selectionCircle;
  bool _openedSwitcher = false;
  bool _started = false;
  bool _fromHero = false;
  bool _ended = false;
  DisposableBag _subscriptions;
  Disposable _releasePress;
};

}  // namespace tamsel
