#pragma once

#include <string>

namespace tamsel {

/// A float's default text form, the same in every culture: the fewest digits that read back as the
/// same float, a point for decimals, and an exponent ("1E-06", "1.5E+15") only for very small or
/// very large numbers. Infinities read "Infinity" and "-Infinity", a NaN "NaN".
std::string NumberText(float value);

/// The fewest decimal digits that read back as `value` (finite): digits without leading or
/// trailing zeros ("0" for zero) and the power of ten of the first digit.
struct ShortestDecimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};
ShortestDecimal ToShortestDecimal(float value);
ShortestDecimal ToShortestDecimal(double value);

std::string NumberText(double value);
inline std::string NumberText(int value) { return std::to_string(value); }

}  // namespace tamsel
