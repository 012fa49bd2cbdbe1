/*
 * Shows a sale text that moves with the pointer, using the placement rule of ItemDisplay; an unset
 * text reference is skipped.
 */
#include "interface/items/item_drag_sell_display.h"

#include "interface/items/item_display.h"
#include "platform/data/type.h"

namespace tamsel {

void ItemDragSellDisplay::SetText(const std::string& text) {
  if (_text) _text->text = text;
}

void ItemDragSellDisplay::Frame() { ItemDisplay::PlaceAtPointer(GetObject()); }

void ItemDragSellDisplay::Describe(Type<ItemDragSellDisplay>& type) {
  type.Field("_text", &ItemDragSellDisplay::_text);
}

}  // namespace tamsel
