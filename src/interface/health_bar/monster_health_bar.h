#pragma once

#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace tamsel {

class Monster;

/// The bar over a monster's head: its foreground fills by the share of life left, and it goes the
/// frame after the monster's life ran out, once the monster is dead. The monster names itself
/// before the bar is first activated.
class MonsterHealthBar final : public Component {
 public:
  Ref<Monster> monster;
  Ref<Image> foreground;

  /// Gives the (still inactive) bar its monster and puts it at the monster's screen point.
  void SetUp(Monster& shown);

  void Enabled() override;
  void LateFrame() override { Place(); }
  void Destroyed() override { _watches.Dispose(); }

  static void Describe(Type<MonsterHealthBar>& type);

 private:
  void Place();
  void Refresh();

  Ref<RectTransform> _rect;  // its own, looked up once: it is placed every frame
  float _curLife = 0, _maxLife = 0;
  bool _watching = false;
  DisposableBag _watches;
};

}  // namespace tamsel
