#pragma once

#include <memory>

#include "platform/core/disposable.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tamsel {

template <class T>
class Type;

/// A shop button that buys a random item of one rarity at its current price. It waits for the
/// Patron and the item economy, then follows the gold and the price: it can be pressed only while
/// the price is affordable and the rarity has anything to give.
class ItemBuyButton final : public Component {
 public:
  int _rarity = 0;
  Ref<Button> _button;
  Ref<tamsel::Text> _text;

  void Clicked();
  void Prepare();
  void RefreshDisplay();
  bool Prepared() const { return _prepared; }

  void Enabled() override;
  void Disabled() override;

  static void Describe(Type<ItemBuyButton>& type);

 private:
  void ClearPrepareWatchers();

  bool _prepared = false;
  float _gambleCost = 0, _gold = 0;
  DisposableBag _prepareWatchers;
  DisposableBag _disp;
  Disposable _click;
};

}  // namespace tamsel
