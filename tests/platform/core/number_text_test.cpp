/*
 * Compares the text made from floats, doubles and an int with exact strings, which fixes the
 * rounding, the dropped trailing zeros, the signed two-digit exponent and the points where fixed
 * notation ends.
 */
#include "platform/core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tamsel {
namespace {

TEST(NumberText, FloatsShowSevenDigitsAndAnExponentOnlyOutsideTheFixedRange) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    const char* text;
  };
  // 1234567 still fits in seven digits; 12345678 does not, so it is rounded and gets an exponent.
  // The literal 9999999.5f has no exact float and is already 10000000 before it is formatted,
  // hence 1E+07.
  const Case cases[] = {
      {0.0f, "0"},
      {1.0f, "1"},
      {-1.0f, "-1"},
      {0.5f, "0.5"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.3333333"},
      {-2.0f / 3.0f, "-0.6666667"},
      {12.5f, "12.5"},
      {1e-6f, "1E-06"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1.5e15f, "1.5E+15"},
      {123456.7f, "123456.7"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {9999999.5f, "1E+07"},
      {-1e-30f, "-1E-30"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
      {std::nanf(""), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.text;
}

TEST(NumberText, DoublesShowFifteenDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // 1e14 has fifteen digits and stays fixed, while 1.5e15 has sixteen and gets an exponent.
  const Case cases[] = {
      {0.1, "0.1"},        {1.0 / 3.0, "0.333333333333333"}, {123456789.0, "123456789"},
      {1.5e15, "1.5E+15"}, {1e14, "100000000000000"},        {-2.5e-7, "-2.5E-07"}};
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.text;
  EXPECT_EQ(NumberText(-5), "-5");
}

}  // namespace
}  // namespace tamsel
