#pragma once

#include "framework/values/dynamic_value.h"
#include "game/patron/element.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Button;
class Text;

/// Buys the Patron's next level in one element for gold. The price is a dynamic value read on
/// the Patron's member, so it may rise with the level. Levels stop where one wave start's offers
/// (a tenth of the level, rounded up) still fit the offer list's maximum.
class ElementLevelButton final : public Component {
 public:
  ElementRef element;
  /// Evaluated with the Patron's member as source and destination.
  DV<float> price;
  Ref<Button> button;
  Ref<Text> levelText, priceText;

  /// The Patron's level in the element now.
  int Level() const;
  /// The highest level that can be bought.
  static int MaxLevel();
  /// The gold the next level costs now.
  float Price() const;
  /// Pays the price and raises the level by one; nothing when the Patron lacks the gold or the
  /// level is at its maximum. Says whether it bought.
  bool Buy();

  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(Type<ElementLevelButton>& type);

 private:
  void Show();

  DisposableBag _watches;
};

}  // namespace tamsel
