/*
 * Lets the player bring the next wave forward: the spawner's state decides when the button can be
 * pressed, and a press either ends the running countdown or proceeds directly.
 */
#include "interface/layout/start_next_wave_button.h"

#include "framework/extensions.h"
#include "framework/hierarchy/duration.h"
#include "framework/values/meta_reader.h"
#include "game/waves/spawner.h"
#include "game/waves/wave_controller.h"
#include "platform/scene/object.h"

namespace tamsel {

void StartNextWaveButton::Created() {
  _button = Ref<Button>(GetObject().GetComponent<Button>());
  if (_button) _watches.Add(_button->onClick.Add([this] { StartWave(); }));
}

void StartNextWaveButton::FirstFrame() {
  const MemberPtr& spawner = Spawner::HM();
  if (!spawner) return;
  // None reads as false: no wave has spawned yet.
  auto underway = DVMeta<bool>::GetOrDefaultReactive(spawner, Name("spawningUnderway"));
  _watches.Add(Extensions::SubscribeAndDo(*underway.obj, [this](const bool& spawning) {
    // Worked out only when this callback runs, so a change in CanStartNextWave alone does not
    // update the button.
    if (_button) _button->interactable = !spawning && WaveController::CanStartNextWave();
  }));
  _watches.Add(std::move(underway).ToDisposable());
}

void StartNextWaveButton::StartWave() {
  // Disabled before the checks, so that a second press cannot start another wave before the
  // spawner reports a change.
  if (_button) _button->interactable = false;
  // Asked again, since the answer may have changed since the button was enabled.
  if (!WaveController::CanStartNextWave()) return;
  const auto& timer = WaveController::NextWaveTimer();
  // A timer that has already elapsed counts as no countdown.
  if (!timer || timer->Elapsed()->Value())
    WaveController::ProceedToNextWave(true);
  else
    timer->Elapse();
}

void StartNextWaveButton::Describe(Type<StartNextWaveButton>& type) {
  type.Method("StartWave", &StartNextWaveButton::StartWave);
}

}  // namespace tamsel
