#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "platform/core/disposable.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tamsel {

template <class T>
class Type;
class HeroBase;
class Item;
class ItemInstance;
class QuadrantPositioner;
class RectTransform;

/// The one popup that describes an item, opened beside the tile that was tapped: its framed icon,
/// name, description, any view of its own and what it sells for, and for an owned copy the buttons
/// that act on it (sell; send to the inventory from a hero; drink a Patron juice; swap during a
/// switch from a hero). Acting closes it and concludes an open switch into the slot just freed.
class ItemInfoPopup final : public Component {
 public:
  Ref<Image> _itemFrame, _itemIcon;
  Ref<tamsel::Text> _itemName, _description, _sellPrice;
  Ref<Object> _extraDetailsContainer, _buttonContainer;
  Ref<Object> _swapButton, _inventoryButton, _consumeButton, _sellButton;

  /// Shows the copy carried by `source` (none in the inventory and the switcher) beside `rect`; a
  /// second tap on the same copy closes the popup.
  static void Activate(HeroBase* source, const std::shared_ptr<ItemInstance>& item,
                       RectTransform& rect);
  /// Shows a catalogue item, without buttons.
  static void Activate(const Item& item, RectTransform& rect);
  /// Closes without concluding a switch.
  static void Deactivate();
  static bool Active();
  /// The copy shown, or none.
  static const ItemInstance* Shown();
  /// The item shown, owned copy or catalogue entry, while the popup is open; none otherwise.
  static const Item* ShownItem();
  static ItemInfoPopup* Instance() { return _instance; }

  void Swap();
  void SendToInventory();
  void Consume();
  void Sell();

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(Type<ItemInfoPopup>& type);

 private:
  void Fill();
  void Close(bool concludeSwitcher);

  static inline ItemInfoPopup* _instance = nullptr;
  QuadrantPositioner* _quad = nullptr;
  std::shared_ptr<ItemInstance> _itemInstance;
  const Item* _item = nullptr;
  Ref<HeroBase> _carrier;
  Disposable _nonUITouch;
};

}  // namespace tamsel
