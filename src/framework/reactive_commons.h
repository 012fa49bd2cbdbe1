#pragma once

#include <vector>

#include "framework/values/dynamic_value.h"

namespace tamsel {

/// Combines shares of live conditions.
struct ReactiveCommons {
  /// A live all-of that owns the shares given to it. Empty shares are skipped; one left is handed
  /// back itself; none left is refused.
  [[nodiscard]] static ReactiveShare<bool> And(std::vector<ReactiveShare<bool>> conds);

  template <class... Shares>
  [[nodiscard]] static ReactiveShare<bool> And(Shares&&... conds) {
    std::vector<ReactiveShare<bool>> list;
    (list.push_back(std::forward<Shares>(conds)), ...);
    return And(std::move(list));
  }
};

}  // namespace tamsel
