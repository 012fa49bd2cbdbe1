#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/name.h"

namespace tamsel {

/// The stat formulas that turn a base amount into its effective value for a source (S, the
/// context's source) and a destination (T, the context's destination).
struct Calc {
  /// amount / S's "cooldownRate%" / S's "cooldownRate*".
  static float Cooldown(float amount, const ContextPtr& context);
  /// amount x S's "o_tempDuration%" x T's "i_tempDuration%".
  static float TempDuration(float amount, const ContextPtr& context);
  /// The live signed change per tick of an over-time change.
  using ReactiveFloat = std::shared_ptr<const ReadOnlyReactive<float>>;
  static ReactiveShare<float> DamageOverTimeSD(ReactiveFloat amountPerTick, Name resource,
                                               const ContextPtr& context,
                                               ReactiveFloat outgoingMultiplier);
};

}  // namespace tamsel
