#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

template <class T>
class Type;

/// The gold a sale of the shown hero gives back: everything paid along its tiers, by the sell
/// ratio. It reads "hero" of the display above it each time the sell button is shown.
class HeroSellValue final : public Component {
 public:
  Ref<Text> label;

  void Enabled() override { Refresh(); }
  void Refresh();

  static void Describe(Type<HeroSellValue>& type);
};

}  // namespace tamsel
