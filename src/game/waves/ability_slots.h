#pragma once

#include <array>
#include <functional>
#include <vector>

#include "framework/weighted_pool.h"
#include "game/waves/monster_formulas.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace tamsel {

/// The pools a wave's abilities are drawn from: the helpful ones, and the harmful ones by slot
/// index (an ability reaches the later slots only some waves after it first appears).
template <class T>
struct AbilityPools {
  WeightedRandomPool<T> helpful;
  std::array<WeightedRandomPool<T>, FormulaMonsterMaxAbilities::Max> harmful;
};

/// Draws up to `slots` abilities. Each slot is helpful with `helpfulChance`, else blank with
/// `blankChance`, else harmful from the pool of the slot index reached so far; a drawn ability
/// moves the index on and excludes itself and what `exclusionsOf` names from later slots. A
/// helpful draw with nothing left to draw leaves its slot blank; a harmful one ends the draw.
template <class T>
std::vector<T> DrawAbilitySlots(int slots, float helpfulChance, float blankChance,
                                const AbilityPools<T>& pools,
                                const std::function<std::vector<T>(const T&)>& exclusionsOf) {
  std::vector<T> drawn;
  typename WeightedRandomPool<T>::Set excluded;
  size_t index = 0;
  for (int slot = 0; slot < slots; ++slot) {
    const WeightedRandomPool<T>* pool = nullptr;
    if (Random::Value() <= helpfulChance) {
      if (!pools.helpful.HasElements(&excluded)) continue;
      pool = &pools.helpful;
    } else if (blankChance > Epsilon && Random::Value() <= blankChance) {
      continue;
    } else {
      if (index >= pools.harmful.size() || !pools.harmful[index].HasElements(&excluded)) break;
      pool = &pools.harmful[index];
    }
    T ability = pool->Get(&excluded);
    drawn.push_back(ability);
    excluded.insert(ability);
    if (exclusionsOf)
      for (const T& other : exclusionsOf(ability)) excluded.insert(other);
    ++index;
  }
  return drawn;
}

}  // namespace tamsel
