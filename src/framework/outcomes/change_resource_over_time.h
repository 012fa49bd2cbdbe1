#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "framework/outcomes/reactive_effect.h"
#include "platform/core/name.h"

namespace tamsel {

/// Changes a resource of its target by an amount every interval of game time while enabled: a
/// damage or a heal over time. Each tick clamps, stores and notifies as a one-off change does,
/// while the amount and its modifiers stay live. A change of the resource or the interval starts
/// the ticking afresh; a change of the amount reaches the next tick.
class ChangeResourceOverTime final : public ReactiveEffect {
 public:
  ReactiveField<Name> resource_Propunsafe;
  DVR<MaybeText> resource_DPropunsafe;
  ReactiveField<float> amountPerTick_Propunsafe;
  DVR<float> amountPerTick_DPropunsafe;
  ReactiveField<float> tickInterval_Propunsafe{1.0f};
  DVR<float> tickInterval_DPropunsafe;
  ReactiveField<float> outgoingMultiplier_Propunsafe{1.0f};
  DVR<float> outgoingMultiplier_DPropunsafe;
  // In data for its designers; the first tick always comes one interval after a start.
  bool tickImmediately = false;
  DV<bool> tickImmediately_D;

  /// Starts ticking `resource` of `context.dest`, caused by `context.src`, every `tickInterval`
  /// seconds of game time (once a frame for 0 or less), the first tick one interval from now.
  /// Disposing the handle stops it and releases everything it holds.
  [[nodiscard]] static Disposable Do(
      const ContextPtr& context, Name resource,
      std::shared_ptr<const ReadOnlyReactive<float>> amountPerTick, float tickInterval,
      std::shared_ptr<const ReadOnlyReactive<float>> outgoingMultiplier,
      bool tickImmediately = false);

  static void Describe(Type<ChangeResourceOverTime>& type);

 protected:
  void WatchProperties() override;
  void ReverseChange() override;

 private:
  void ChangeIV();

  Name _curResource;
  float _curTickInterval = 0;
  std::shared_ptr<const ReadOnlyReactive<float>> _amountPerTick;
  std::shared_ptr<const ReadOnlyReactive<float>> _outgoingMultiplier;
  Disposable _changeResourceDisp;
  std::optional<std::pair<Name, float>> _prev;
};

}  // namespace tamsel
