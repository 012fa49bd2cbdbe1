#pragma once

#include <memory>

#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"

namespace tamsel {

template <class T>
class Type;
class HeroBase;
class Item;
class ItemInstance;
class RectTransform;

/// One item tile, in the inventory, in the selected hero's item row or in the switcher. A tap opens
/// the item popup; a press that travels starts dragging the copy onto a hero; from the inventory,
/// a press pulled down far enough sells the copy on release. Stored inactive, so that its look is
/// set from `item` when it is first enabled.
class ItemDisplay final : public Component {
 public:
  /// Real seconds an inventory press may rest before it is taken for a hold, not a drag.
  static constexpr float DragTimeThreshold = 0.5f;
  /// Multiples of the event system's drag threshold.
  static constexpr float DragDistanceThreshold = 2;
  static constexpr float ScrollDistanceThreshold = 8;

  /// The copy shown; none for an empty slot.
  std::shared_ptr<ItemInstance> item;
  /// The hero carrying it; none in the inventory and the switcher.
  Ref<HeroBase> holder;
  Ref<Image> itemFrame, itemIcon;

  /// Gives an image the frame and icon look of `copy`, or of a catalogue `item`: the frame of its
  /// rarity in its rarity's colour.
  static void Dress(Image* frame, Image* icon, const ItemInstance& copy);
  static void Dress(Image* frame, Image* icon, const Item& item);
  /// Puts an interface object's pivot under the pointer.
  static void PlaceAtPointer(Object& shown);
  /// The event system's drag threshold in pixels.
  static float DragThreshold();

  void CreateDragger();
  void CreateSellDisplay();
  void DestroySellDisplay();
  bool WillSellOnRelease() const { return _willSellOnRelease; }

  void Enabled() override;
  void Disabled() override;
  void PointerDown(PointerEvent& event) override;
  void PointerClick(PointerEvent& event) override;

  static void Describe(Type<ItemDisplay>& type);

 private:
  /// One step of the press: ends itself on release, on a drag, or on a hold or scroll.
  void Watch();
  void EndGesture();
  RectTransform* Rect();

  Vec2 _dragInitial{0, 0};
  float _dragTime = 0;
  bool _popupJustDismissed = false;
  bool _willSellOnRelease = false;
  Ref<Object> _sellDisplay;
  Disposable _watch;
};

}  // namespace tamsel
