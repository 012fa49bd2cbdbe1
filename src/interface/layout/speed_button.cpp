/*
 * Steps through the game's speeds using the index stored on the game member as the only state.
 * Cycle writes the next index there, and the subscription made in FirstFrame updates the label, so
 * a speed changed elsewhere shows here as well.
 */
#include "interface/layout/speed_button.h"

#include <array>

#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "platform/core/number_text.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"

namespace tamsel {
namespace {

int SpeedCount() { return static_cast<int>(TamselGameController::TimeScales().size()); }

// An index the controller would not play reads as the first speed here too.
int Current() {
  int index =
      DVMeta<int>::GetOrDefault(TamselGameController::HM(), TamselGameController::Speed, false);
  // With three speeds a stored 7 or -1 reads as 0, which keeps the label's array access in range
  // and makes the next click choose index 1.
  return index >= 0 && index < SpeedCount() ? index : 0;
}

}  // namespace

void SpeedButton::Created() {
  if (auto* button = GetObject().GetComponent<Button>())
    _watches.Add(button->onClick.Add([this] { Cycle(); }));
}

void SpeedButton::FirstFrame() {
  TamselGameController::EnsureAwake();
  if (!TamselGameController::HM()) return;
  auto speed =
      DVMeta<int>::GetOrDefaultReactive(TamselGameController::HM(), TamselGameController::Speed);
  // The callback ignores the value passed and asks Current, to get the same range check as Cycle.
  _watches.Add(Extensions::SubscribeAndDo(*speed.obj, [this](const int&) {
    if (label)
      label->text =
          NumberText(TamselGameController::TimeScales()[static_cast<size_t>(Current())]) + "x";
  }));
  // Moved into the bag last, because the subscription above still needs speed.obj.
  _watches.Add(std::move(speed).ToDisposable());
}

void SpeedButton::Cycle() {
  if (!TamselGameController::HM()) return;
  // The remainder wraps the last speed to the first: with three speeds, index 2 gives 3 % 3 = 0.
  OSetMeta::Do(TamselGameController::HM(), TamselGameController::Speed,
               Any((Current() + 1) % SpeedCount()));
}

void SpeedButton::Describe(Type<SpeedButton>& type) {
  type.Field("label", &SpeedButton::label).Method("Cycle", &SpeedButton::Cycle);
}

}  // namespace tamsel
