/*
 * Checks the bounds, spread and repeatability of a random generator whose state is shared by all
 * callers. Each test seeds it first, so the draws do not depend on which tests ran before.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace tamsel {
namespace {

TEST(Random, IntRangesExcludeTheUpperEnd) {
  Random::Seed(7);
  struct Case {
    int min, max;
    std::set<int> values;  // every value that may come up; all should, in 2000 draws
  };
  // When the upper end is not above the lower one, as in the last two rows, the lower end itself
  // is returned.
  const Case cases[] = {
      {0, 2, {0, 1}}, {-3, -1, {-3, -2}}, {5, 6, {5}}, {5, 5, {5}}, {5, 3, {5}},
  };
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
    EXPECT_EQ(seen, c.values) << c.min << ".." << c.max;
  }
  for (int i = 0; i < 1000; ++i) {
    // This span is 2^32 - 1, too wide for an int to hold.
    int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
  }
}

TEST(Random, FloatsStayWithinTheirEnds) {
  Random::Seed(11);
  // The extremes start at the opposite ends, so only actual draws can bring them where the checks
  // below want them.
  float low = 1, high = 0, sum = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    float value = Random::Value();
    low = std::min(low, value);
    high = std::max(high, value);
    sum += value;
    float ranged = Random::Range(-2.0f, 3.0f);
    ASSERT_TRUE(ranged >= -2.0f && ranged <= 3.0f) << ranged;
  }
  EXPECT_GE(low, 0.0f);
  EXPECT_LE(high, 1.0f);
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
  // The mean of 20000 uniform draws has a standard deviation of about 0.29 / sqrt(20000) = 0.002,
  // so a margin of 0.01 is nearly five of them.
  EXPECT_NEAR(sum / draws, 0.5f, 0.01f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  auto draw = [](uint64_t seed) {
    Random::Seed(seed);
    std::vector<uint64_t> values;
    for (int i = 0; i < 8; ++i) values.push_back(Random::Next());
    values.push_back(static_cast<uint64_t>(Random::Range(0, 1000)));
    return values;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

}  // namespace
}  // namespace tamsel
