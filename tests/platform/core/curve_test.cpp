/*
 * Checks curve evaluation on keys, between them and outside them, and the special cases of an
 * empty, a constant and a zero-length curve.
 */
#include "platform/core/curve.h"

#include <gtest/gtest.h>

namespace tamsel {
namespace {

TEST(Curve, EvaluatesBetweenKeysAndHoldsTheEndsOutside) {
  const Curve linear = Curve::Linear(1, 10, 3, 20);
  const Curve smooth({{1, 0, 0, 0}, {0, 1, 0, 0}});  // keys out of order, flat tangents
  // The first key's outgoing tangent of 2 lifts the middle: at 0.5 the cubic takes 0.5 from the
  // values and 0.125 * 2 from the tangent, 0.75.
  const Curve steep({{0, 0, 0, 2}, {1, 1, 0, 0}});
  struct Case {
    const Curve* curve;
    float time, value;
  };
  const Case cases[] = {
      {&linear, 1, 10},           {&linear, 2, 15}, {&linear, 2.5f, 17.5f}, {&linear, 3, 20},
      {&linear, -5, 10},          {&linear, 9, 20}, {&smooth, 0, 1},        {&smooth, 0.5f, 0.5f},
      {&smooth, 0.25f, 0.84375f}, {&smooth, 1, 0},  {&steep, 0.5f, 0.75f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.time;
  EXPECT_EQ(Curve().Evaluate(0.5f), 0.0f);
  EXPECT_EQ(Curve::Constant(4).Evaluate(-100), 4.0f);
  // Both keys lie at time 2, so there is no span to interpolate over; the first value wins.
  EXPECT_EQ(Curve::Linear(2, 5, 2, 7).Evaluate(2), 5.0f);
}

}  // namespace
}  // namespace tamsel
