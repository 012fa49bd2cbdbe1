#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/disposable.h"
#include "platform/core/shared.h"
#include "platform/data/type.h"
#include "platform/reactive/reactive_value.h"

namespace tamsel {

/// A restartable timer that tells, as a reactive level, whether its current run has elapsed.
class Duration : public Shared {
 public:
  /// How a timer's length follows the stats of the context it is restarted with.
  enum class IVType { None = 0, Cooldown = 1, Temp = 2 };

  /// 0 while a run is under way, 1 once it has elapsed; never a fraction.
  virtual std::shared_ptr<ReactiveValue<float>> Progress() = 0;
  virtual void Restart(const ContextPtr& context) = 0;
  virtual void Elapse() = 0;

  /// Whether `Progress` is 1; made on first use and kept.
  const std::shared_ptr<ReactiveValue<bool>>& Elapsed();

 private:
  std::shared_ptr<ReactiveValue<bool>> _elapsed;
  Disposable _elapsedWatch;
};
using DurationPtr = std::shared_ptr<Duration>;

/// Counts seconds of game time: it stands still at time scale 0 and runs faster at higher speeds.
class DTime : public Duration {
 public:
  float seconds = 0;
  DV<float> seconds_D;
  IVType ivType = IVType::None;

  float SecondsToElapse = 0;
  float SecondsElapsed = 0;
  float SecondsRemaining() const { return SecondsToElapse - SecondsElapsed; }

  std::shared_ptr<ReactiveValue<float>> Progress() override;
  void Restart(const ContextPtr& context) override { Restart(context, 0); }
  /// A new run of which `offset` seconds count as already passed.
  void Restart(const ContextPtr& context, float offset);
  void Elapse() override;

  static void Describe(Type<DTime>& type);

 private:
  void Tick();

  std::shared_ptr<ReactiveValue<float>> _progress;
  Disposable _ticker;
};

}  // namespace tamsel
