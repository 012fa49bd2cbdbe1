#pragma once

#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

/// The game speed button: each click moves the game member's "p_speed" to the next of the game's
/// speeds (1x, 1.5x, 2x, then 1x again) and its label shows the speed chosen.
class SpeedButton final : public Component {
 public:
  Ref<Text> label;

  void Cycle();

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override { _watches.Dispose(); }

  static void Describe(Type<SpeedButton>& type);

 private:
  DisposableBag _watches;
};

}  // namespace tamsel
