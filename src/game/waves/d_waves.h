#pragma once

#include <memory>

#include "framework/hierarchy/duration.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"

namespace tamsel {

/// A duration counted in waves: each "waveStart" after a restart counts one, and it has elapsed
/// once `numWaves` of them (at least one) have come. Its progress is the share counted so far.
class DWaves final : public Duration {
 public:
  int numWaves = 0;
  /// Scales `numWaves` by the restarting context's stats, as cooldowns or temporary effects.
  IVType ivType = IVType::None;

  int WavesToElapse() const { return _toElapse; }
  int WavesElapsed() const { return _elapsed; }

  std::shared_ptr<ReactiveValue<float>> Progress() override;
  void Restart(const ContextPtr& context) override;
  void Elapse() override;

  static void Describe(Type<DWaves>& type);

 private:
  void Count(int toElapse, int elapsed);

  int _toElapse = 0;
  int _elapsed = 0;
  std::shared_ptr<ReactiveValue<float>> _progress;
  Disposable _waveStarts;
};

}  // namespace tamsel
