#pragma once

#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"

namespace tamsel {

/// Starts the next wave at once: with no countdown running it proceeds to the next wave, otherwise
/// it ends the countdown now. It can be pressed while no wave is spawning and a next wave exists
/// (not at game over nor at the last wave), and stays disabled from a press until the spawner's
/// "spawningUnderway" next changes.
class StartNextWaveButton final : public Component {
 public:
  void StartWave();

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override { _watches.Dispose(); }

  static void Describe(Type<StartNextWaveButton>& type);

 private:
  Ref<Button> _button;
  DisposableBag _watches;
};

}  // namespace tamsel
