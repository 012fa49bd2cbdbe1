#pragma once

#include <functional>

#include "framework/hierarchy/context.h"

namespace tamsel {

/// The repeated shot of an attack: one shot at once, then extra ones `Delay` seconds of game time
/// apart while the attacker and its target live. Each extra shot happens with the source's
/// "repeatChance+" given all earlier ones did, up to its "repeatCap+" and never more than `Max`.
struct Repeat {
  static constexpr int Max = 10;
  static constexpr float Delay = 0.1f;

  /// Calls `callback(0)` at once and returns how many extra shots will follow.
  static int Do(const ContextPtr& context, std::function<void(int)> callback);
};

}  // namespace tamsel
