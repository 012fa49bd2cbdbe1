#pragma once

#include <memory>

#include "framework/values/dynamic_value.h"

namespace tamsel {

class HierarchyMember;

struct DVCommons {
  /// base + perLevel x the int meta "level" of the hero at or above `levelHM`, live; `base` alone
  /// without a hero.
  [[nodiscard]] static ReactiveShare<float> LevelBasedValue(
      const std::shared_ptr<HierarchyMember>& levelHM, float base, float perLevel);
};

}  // namespace tamsel
