#pragma once

#include <string>

namespace tamsel {

/// A number's default text form, the same in every culture: 7 significant digits for a float (15
/// for a double) with trailing zeros dropped and a point for decimals; an exponent of at least two
/// digits ("1E-05", "1.234568E+07") when the decimal exponent is below -4 or reaches the number of
/// digits. Infinities read "Infinity" and "-Infinity", a NaN "NaN".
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
