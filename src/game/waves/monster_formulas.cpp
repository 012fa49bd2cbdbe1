// The wave formulas as rows of wave number and value. All arithmetic is single precision.

#include "game/waves/monster_formulas.h"

#include <algorithm>
#include <cmath>

namespace tamsel {
namespace {

template <class V>
OrderedMap<int, V> Rows(std::initializer_list<std::pair<int, V>> rows) {
  OrderedMap<int, V> map;
  for (const auto& row : rows) map[row.first] = row.second;
  return map;
}

// Converting first keeps the divisions below from being done in integers.
float F(int wave) { return static_cast<float>(wave); }

}  // namespace

const FormulaMonstersPerWave::Map& FormulaMonstersPerWave::Data() const {
  static const Map rows = Rows<WaveCountFunction>({{1, [](int) { return 10; }}});
  return rows;
}

const FormulaMonsterSpawnRate::Map& FormulaMonsterSpawnRate::Data() const {
  // With 20 monsters, one spawns every 0.5 seconds.
  static const Map rows = Rows<SpawnRateFunction>(
      {{1, [](int, int count) { return 10.0f / static_cast<float>(count); }}});
  return rows;
}

const FormulaMonsterScale::Map& FormulaMonsterScale::Data() const {
  static const Map rows = Rows<WaveFunction>({{1, [](int) { return 1.0f; }}});
  return rows;
}

const FormulaMonsterSpeed::Map& FormulaMonsterSpeed::Data() const {
  // Rises evenly from 2.5 at wave 1 to 3.5 at wave 120.
  static const Map rows =
      Rows<WaveFunction>({{1, [](int w) { return 2.5f + (F(w) - 1) / 119.0f; }}});
  return rows;
}

const FormulaMonsterLife::Map& FormulaMonsterLife::Data() const {
  // Waves 1 to 33 each get a row with a precomputed life, so those functions ignore their
  // argument. Wave 33 gives 10 + 2.5 * 33 * 34 = 2815, the base of the growth from row 34 on; wave
  // 34 is therefore about 2984. Changing the first formula means changing that base too.
  static const Map rows = [] {
    Map map;
    for (int w = 1; w <= 33; ++w) {
      const float life = 10 + 2.5f * F(w) * (F(w) + 1);
      map[w] = [life](int) { return life; };
    }
    map[34] = [](int w) { return 2815.0f * std::pow(1.06f, F(w - 33)); };
    return map;
  }();
  return rows;
}

const FormulaMonsterGold::Map& FormulaMonsterGold::Data() const {
  // The rows meet without a drop: wave 9 gives floor(8 / 3) + 2 = 4, wave 10 gives floor(4.5) = 4
  // and wave 11 gives 5.
  static const Map rows = Rows<WaveFunction>({
      {1, [](int w) { return std::floor((F(w) - 1) / 3.0f) + 2; }},
      {10, [](int w) { return std::floor((F(w) - 1) * 0.5f); }},
  });
  return rows;
}

const FormulaMonsterXP::Map& FormulaMonsterXP::Data() const {
  static const Map rows = Rows<WaveFunction>({{1, [](int) { return 1.0f; }}});
  return rows;
}

const FormulaMonsterMinAbilities::Map& FormulaMonsterMinAbilities::Data() const {
  static const Map rows = Rows<int>({{1, 1}, {90, 2}});
  return rows;
}

const FormulaMonsterMaxAbilities::Map& FormulaMonsterMaxAbilities::Data() const {
  // The largest value here must match Max, which sizes the harmful pools by slot.
  static const Map rows = Rows<int>({{1, 2}, {30, 3}, {60, 4}});
  return rows;
}

const FormulaMonsterMaxItems::Map& FormulaMonsterMaxItems::Data() const {
  static const Map rows = Rows<int>({{1, 2}, {30, 3}, {60, 4}});
  return rows;
}

const FormulaMonsterBlankAbilityChance::Map& FormulaMonsterBlankAbilityChance::Data() const {
  // Falls from 0.75 at wave 1 to 0.5 at wave 12, where the second row takes over at the same value
  // and reaches 0 at wave 90. The max keeps later waves from going negative.
  static const Map rows = Rows<WaveFunction>({
      {1, [](int w) { return std::max(0.0f, 0.75f - 0.25f * (F(w) - 1) / 11.0f); }},
      {12, [](int w) { return std::max(0.0f, 0.5f - 0.5f * (F(w) - 12) / 78.0f); }},
  });
  return rows;
}

const FormulaMonsterHelpfulAbilityChance::Map& FormulaMonsterHelpfulAbilityChance::Data() const {
  // A chance for each slot, not for the wave: about 0.053 at first, then 0.04 from wave 30, 0.032
  // from wave 60 and about 0.027 from wave 90.
  static const Map rows =
      Rows<float>({{1, 0.16f / 3}, {30, 0.16f / 4}, {60, 0.16f / 5}, {90, 0.16f / 6}});
  return rows;
}

}  // namespace tamsel
