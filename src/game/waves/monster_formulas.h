#pragma once

#include <functional>

#include "framework/progressive_dictionary.h"

namespace tamsel {

/// A wave quantity as a step table from the wave number (1-based): a row holds from its wave on
/// until the next row. Rows are either plain values or functions of the wave asked for.
template <class V>
class MonsterFormula : public ProgressiveDictionary<int, V> {
 public:
  int Initial() const final { return 1; }
};

using WaveFunction = std::function<float(int wave)>;
using WaveCountFunction = std::function<int(int wave)>;
using SpawnRateFunction = std::function<float(int wave, int count)>;

struct FormulaMonstersPerWave final : MonsterFormula<WaveCountFunction> {
  const Map& Data() const override;
};
/// Seconds between spawns: every wave spreads its monsters over ten seconds.
struct FormulaMonsterSpawnRate final : MonsterFormula<SpawnRateFunction> {
  const Map& Data() const override;
};
struct FormulaMonsterScale final : MonsterFormula<WaveFunction> {
  const Map& Data() const override;
};
struct FormulaMonsterSpeed final : MonsterFormula<WaveFunction> {
  const Map& Data() const override;
};
/// 10 + 2.5 w (w + 1) up to wave 33, then 6 % more a wave.
struct FormulaMonsterLife final : MonsterFormula<WaveFunction> {
  const Map& Data() const override;
};
struct FormulaMonsterGold final : MonsterFormula<WaveFunction> {
  const Map& Data() const override;
};
struct FormulaMonsterXP final : MonsterFormula<WaveFunction> {
  const Map& Data() const override;
};
struct FormulaMonsterMinAbilities final : MonsterFormula<int> {
  const Map& Data() const override;
};
struct FormulaMonsterMaxAbilities final : MonsterFormula<int> {
  /// The most abilities any wave carries.
  static constexpr int Max = 4;
  const Map& Data() const override;
};
struct FormulaMonsterMaxItems final : MonsterFormula<int> {
  const Map& Data() const override;
};
struct FormulaMonsterBlankAbilityChance final : MonsterFormula<WaveFunction> {
  const Map& Data() const override;
};
struct FormulaMonsterHelpfulAbilityChance final : MonsterFormula<float> {
  const Map& Data() const override;
};

}  // namespace tamsel
