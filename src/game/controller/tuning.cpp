// The game's tuning tables: what heroes cost and when they come, rarity chances, the item economy
// and the level experience table.

#include "game/controller/tamsel_game_controller.h"

namespace tamsel {

// The four summon tables share one shape, a list of five and a list of four, and are read by
// position: the third entry of the first list is cost 120, wave 18, element level 3 and item limit
// 2. A change of length in one has to be made in the others.
std::array<std::vector<float>, 2> TamselGameController::NormalHeroSummonCost() {
  return {{{30, 60, 120, 240, 360}, {40, 240, 420, 600}}};
}
std::array<std::vector<int>, 2> TamselGameController::NormalHeroSummonWaveNumber() {
  return {{{1, 6, 18, 30, 42}, {1, 24, 36, 48}}};
}
std::array<std::vector<int>, 2> TamselGameController::NormalHeroSummonElementLevel() {
  return {{{1, 1, 3, 5, 7}, {2, 4, 6, 8}}};
}
std::array<std::vector<int>, 2> TamselGameController::NormalHeroItemLimit() {
  return {{{1, 1, 2, 3, 4}, {2, 2, 3, 4}}};
}
std::array<float, 2> TamselGameController::NormalHeroSummonPopulationCost() { return {2, 2}; }
std::array<float, 5> TamselGameController::BaseHeroRarityChances() {
  return {1, 0.15f, 0.05f, 0.025f, 0.0125f};
}
std::array<float, 5> TamselGameController::BaseItemRarityChances() {
  return {1, 0.15f, 0.05f, 0.025f, 0.0125f};
}
std::array<float, 5> TamselGameController::ItemSellAmount() { return {10, 30, 90, 270, 270}; }
std::array<float, 4> TamselGameController::ItemGambleCostInitial() { return {30, 90, 270, 810}; }
std::array<float, 4> TamselGameController::ItemGambleCostMultiplier() {
  return {1.15f, 1.2f, 1.25f, 1.3f};
}
std::array<float, 3> TamselGameController::UIScales() { return {1, 0.8f, 0.6f}; }
// The position in this array is the step stored under "p_speed", so reordering it changes what a
// stored step means.
std::array<float, 3> TamselGameController::TimeScales() { return {1, 1.5f, 2}; }

const OrderedMap<int, std::pair<float, float>>& TamselGameController::LevelExperienceRanges() {
  static const OrderedMap<int, std::pair<float, float>> table = [] {
    OrderedMap<int, std::pair<float, float>> built;
    // The cap comes through the stored controller, so the first read needs the game scene.
    int cap = HeroBaseLevelCap();
    float end = 0;
    // A cap of 24 gives 120 entries, keyed 0 to 119; a cap of 0 gives an empty table.
    for (int k = 0; k < 5 * cap; ++k) {
      // The integer division raises the need on every second level: 2, 2, 3, 3, 4. The ranges
      // begin (0, 2), (2, 4), (4, 7), (7, 10), each starting where the last ended.
      float need = static_cast<float>(k / 2 + 2);
      built[k] = {end, end + need};
      end += need;
    }
    return built;
  }();
  return table;
}

}  // namespace tamsel
