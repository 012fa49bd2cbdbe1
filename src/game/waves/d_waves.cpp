/*
 * Counts "waveStart" triggers against a target fixed at restart. Each change goes through Count,
 * which keeps both counters and the reactive progress in step.
 */
#include "game/waves/d_waves.h"

#include <algorithm>

#include "framework/events/named_trigger.h"
#include "game/combat/calc.h"

namespace tamsel {

std::shared_ptr<ReactiveValue<float>> DWaves::Progress() {
  // Starts full, so a duration that was never restarted reads as elapsed.
  if (!_progress) _progress = std::make_shared<ReactiveValue<float>>(1.0f);
  return _progress;
}

void DWaves::Restart(const ContextPtr& context) {
  if (!_waveStarts) {
    // The subscription must not keep this duration alive, and later restarts reuse it.
    std::weak_ptr<DWaves> weak = std::static_pointer_cast<DWaves>(shared_from_this());
    _waveStarts = ENamedTrigger::Subscribe(Name("waveStart"), [weak](const MemberPtr&) {
      if (auto self = weak.lock()) self->Count(self->_toElapse, self->_elapsed + 1);
    });
  }
  int waves = numWaves;
  if (ivType == IVType::Cooldown) waves = Calc::CooldownWaves(numWaves, context);
  if (ivType == IVType::Temp) waves = Calc::TempDurationWaves(numWaves, context);
  Count(std::max(1, waves), 0);
}

void DWaves::Elapse() {
  _waveStarts.Dispose();
  Count(0, 0);
}

void DWaves::Count(int toElapse, int elapsed) {
  _toElapse = toElapse;
  _elapsed = elapsed;
  // A zero target counts as complete and avoids the division. Two of five waves give 0.4; waves
  // past the target stay at 1.
  const float progress =
      toElapse == 0 ? 1.0f
                    : std::min(1.0f, static_cast<float>(elapsed) / static_cast<float>(toElapse));
  Progress()->Set(progress);
}

void DWaves::Describe(Type<DWaves>& type) {
  type.Base<Duration>().Field("numWaves", &DWaves::numWaves).Field("ivType", &DWaves::ivType);
}

}  // namespace tamsel
