#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

template <class T>
class Type;

/// The price shown under the pointer while an inventory tile is pulled down to be sold; it follows
/// the pointer until the gesture ends.
class ItemDragSellDisplay final : public Component {
 public:
  Ref<tamsel::Text> _text;

  void SetText(const std::string& text);
  void Frame() override;

  static void Describe(Type<ItemDragSellDisplay>& type);
};

}  // namespace tamsel
