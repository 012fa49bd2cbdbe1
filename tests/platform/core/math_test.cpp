/*
 * Runs a table of float pairs through Approximately in both argument orders, so each row checks
 * symmetry too.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tamsel {
namespace {

TEST(Approximately, ToleratesRoundingRelativeToSizeButNeverANaNOrInfinities) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::nanf("");
  const float max = std::numeric_limits<float>::max();
  struct Case {
    float x, y;
    bool same;
  };
  // The tolerance grows with the values: at 1e6 a gap of 0.5 passes and 2 fails, while at 1 a gap
  // of 0.00001 already fails. Equal infinities count as different here, unlike with ==. The gap
  // between -max and max overflows to infinity and must still give false.
  const Case cases[] = {
      {1.0f, 1.0f, true},         {1.0f, std::nextafter(1.0f, 2.0f), true},
      {1.0f, 1.00001f, false},    {1e6f, 1e6f + 0.5f, true},  // half a millionth of the size
      {1e6f, 1e6f + 2.0f, false}, {0.0f, -0.0f, true},
      {0.0f, Epsilon, true},  // within the absolute floor of 8 Epsilon
      {0.0f, Epsilon * 7, true},  {0.0f, Epsilon * 8, false},  // strict
      {0.0f, 1e-40f, false},      {max, max, true},
      {-max, max, false},         {inf, inf, false},
      {-inf, -inf, false},        {inf, max, false},
      {nan, nan, false},          {nan, 0.0f, false},
      {0.0f, nan, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Approximately(c.x, c.y), c.same) << c.x << " ~ " << c.y;
    EXPECT_EQ(Approximately(c.y, c.x), c.same) << c.y << " ~ " << c.x;
  }
}

}  // namespace
}  // namespace tamsel
