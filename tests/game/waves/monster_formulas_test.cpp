// The wave formulas, asked as the wave controller asks them: one wave after another.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/waves/monster_formulas.h"

namespace tamsel::testing {
namespace {

// Holds the wave formulas to worked values and to the shape of their curves. Each formula is an
// object asked for a wave through Get; some hand back a function to call, others the number
// itself. Step tables remember earlier questions, so the order of waves matters and one set of
// objects serves a whole run.
TEST(MonsterFormulas, AnswerTheWorkedWaves) {
  struct Row {
    int wave;
    float speed, life, gold, blank, helpful;
    int minAbilities, maxAbilities, maxItems;
  };
  // Life starts at 15 and rises by 5 times the wave number, so wave 10 has 15 + 5 * (2 + ... + 10)
  // = 285. From wave 34 on it grows by 6 percent a wave. In these rows the helpful chance is 0.16
  // divided by the sum of minimum and maximum abilities, as in 0.16 / (1 + 3) = 0.04.
  const std::vector<Row> rows = {
      {1, 2.5f, 15, 2, 0.75f, 0.16f / 3, 1, 2, 2},
      {10, 2.5756f, 285, 4, 0.5455f, 0.16f / 3, 1, 2, 2},
      {11, 2.5840f, 340, 5, 0.5227f, 0.16f / 3, 1, 2, 2},
      {12, 2.5924f, 400, 5, 0.5f, 0.16f / 3, 1, 2, 2},
      {30, 2.7437f, 2335, 14, 0.3846f, 0.04f, 1, 3, 3},
      {33, 2.7689f, 2815, 16, 0.3654f, 0.04f, 1, 3, 3},
      {34, 2.7773f, 2815 * 1.06f, 16, 0.3590f, 0.04f, 1, 3, 3},
      {60, 2.9958f, 2815 * std::pow(1.06f, 27.0f), 29, 0.1923f, 0.032f, 1, 4, 4},
      {90, 3.2479f, 2815 * std::pow(1.06f, 57.0f), 44, 0, 0.16f / 6, 2, 4, 4},
      {120, 3.5f, 2815 * std::pow(1.06f, 87.0f), 59, 0, 0.16f / 6, 2, 4, 4},
  };
  FormulaMonstersPerWave count;
  FormulaMonsterSpawnRate rate;
  FormulaMonsterSpeed speed;
  FormulaMonsterLife life;
  FormulaMonsterGold gold;
  FormulaMonsterXP xp;
  FormulaMonsterScale scale;
  FormulaMonsterBlankAbilityChance blank;
  FormulaMonsterHelpfulAbilityChance helpful;
  FormulaMonsterMinAbilities minAbilities;
  FormulaMonsterMaxAbilities maxAbilities;
  FormulaMonsterMaxItems maxItems;
  size_t next = 0;
  for (int w = 1; w <= 120; ++w) {
    // Every formula is asked at every wave, as the controller does.
    const int monsters = count.Get(w)(w);
    const float interval = rate.Get(w)(w, monsters);
    const float values[] = {speed.Get(w)(w), life.Get(w)(w), gold.Get(w)(w), blank.Get(w)(w),
                            helpful.Get(w)};
    const int counts[] = {minAbilities.Get(w), maxAbilities.Get(w), maxItems.Get(w)};
    EXPECT_EQ(monsters, 10) << w;
    EXPECT_FLOAT_EQ(interval, 1) << w;
    EXPECT_FLOAT_EQ(xp.Get(w)(w), 1) << w;
    EXPECT_FLOAT_EQ(scale.Get(w)(w), 1) << w;
    // Rows must be sorted by wave, because next only moves forward; the check after the loop
    // catches a row that was never reached.
    if (next == rows.size() || rows[next].wave != w) continue;
    const Row& row = rows[next++];
    EXPECT_NEAR(values[0], row.speed, 1e-4) << w;
    // The tolerance grows with the value: life nears 448,000 at wave 120, where neighbouring
    // floats are about 0.03 apart.
    EXPECT_NEAR(values[1], row.life, row.life * 1e-4) << w;
    EXPECT_FLOAT_EQ(values[2], row.gold) << w;
    EXPECT_NEAR(values[3], row.blank, 1e-4) << w;
    EXPECT_FLOAT_EQ(values[4], row.helpful) << w;
    EXPECT_EQ(counts[0], row.minAbilities) << w;
    EXPECT_EQ(counts[1], row.maxAbilities) << w;
    EXPECT_EQ(counts[2], row.maxItems) << w;
  }
  EXPECT_EQ(next, rows.size());
}

TEST(MonsterFormulas, GoldStepsAndLifeRises) {
  FormulaMonsterGold gold;
  FormulaMonsterLife life;
  std::vector<float> golds;
  float previousLife = 0, previousRise = 0;
  for (int w = 1; w <= 33; ++w) {
    golds.push_back(gold.Get(w)(w));
    const float now = life.Get(w)(w);
    // A change in the rise needs three waves: 15, 25, 40 rises by 10 and then by 15. The loop ends
    // at 33, the last wave before growth by percentage.
    if (w > 2) {
      EXPECT_FLOAT_EQ(now - previousLife - previousRise, 5) << w;
    }
    if (w > 1) previousRise = now - previousLife;
    previousLife = now;
  }
  EXPECT_EQ(std::vector<float>(golds.begin(), golds.begin() + 12),
            (std::vector<float>{2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5}));
}

TEST(MonsterFormulas, AStepTableAnswersFromWhatItWasAskedBefore) {
  FormulaMonsterMaxAbilities fresh;
  EXPECT_EQ(fresh.Get(45), 2);  // the seed: wave 30's row was never passed
  // A new object is needed, as the first one has already been asked about wave 45.
  FormulaMonsterMaxAbilities inOrder;
  EXPECT_EQ(inOrder.Get(30), 3);
  EXPECT_EQ(inOrder.Get(45), 3);
  EXPECT_EQ(FormulaMonsterMaxAbilities::Max, 4);
}

TEST(MonsterFormulas, SpawnIntervalSpreadsAnyCountOverTenSeconds) {
  FormulaMonsterSpawnRate rate;
  // The interval is 10 seconds divided by the count, so 20 monsters come 0.5 seconds apart.
  for (int count : {1, 10, 20}) EXPECT_FLOAT_EQ(rate.Get(1)(1, count) * count, 10) << count;
}

}  // namespace
}  // namespace tamsel::testing
