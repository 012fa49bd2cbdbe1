/*
 * Writes numbers as text by way of a digit string and a decimal exponent. Text lets fmt do the
 * rounding, Parse takes the result apart, and FromDecimal lays the digits out again as fixed or
 * exponent notation. ToShortestDecimal stops after Parse.
 */
#include "platform/core/number_text.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace tamsel {
namespace {

// fmt's "{}" is the shortest form that reads back, in fixed or exponent notation.
ShortestDecimal Parse(const std::string& text) {
  ShortestDecimal d;
  size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  size_t start = 0;
  if (!mantissa.empty() && mantissa[0] == '-') {
    d.negative = true;
    start = 1;
  }
  size_t point = mantissa.find('.');
  size_t wholeDigits = (point == std::string::npos ? mantissa.size() : point) - start;
  for (size_t i = start; i < mantissa.size(); ++i) {
    if (mantissa[i] != '.') d.digits += mantissa[i];
  }
  // The exponent now belongs to the first digit written: "1200" gives 3. Leading zeros then lower
  // it, so "0.05" has digits "005", loses two and ends as "5" with exponent -2.
  exponent += static_cast<int>(wholeDigits) - 1;
  size_t first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) return ShortestDecimal{d.negative, "0", 0};
  d.digits.erase(0, first);
  exponent -= static_cast<int>(first);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.exponent = exponent;
  return d;
}

std::string FromDecimal(const ShortestDecimal& d, int precision) {
  const std::string& digits = d.digits;
  int exponent = d.exponent;
  std::string out = d.negative ? "-" : "";
  // For a float, 12345678 has exponent 7, which reaches the precision of 7, and becomes
  // "1.234568E+07".
  if (exponent < -4 || exponent >= precision) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
  }
  if (exponent < 0) {
    // Exponent -4 with digits "12" puts three zeros after the point: "0.00012".
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    return out;
  }
  size_t whole = static_cast<size_t>(exponent) + 1;
  // With exponent 2, "12" is padded to "120", while "1234" is split into "123.4".
  if (digits.size() <= whole) {
    out += digits + std::string(whole - digits.size(), '0');
  } else {
    out += digits.substr(0, whole) + "." + digits.substr(whole);
  }
  return out;
}

template <class F>
std::string Text(F value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero compares equal too, so it loses its sign.
  if (value == 0) return "0";
  // Round to `precision` significant digits first, then write the fewest that remain.
  return FromDecimal(Parse(fmt::format("{:.{}e}", value, precision - 1)), precision);
}

}  // namespace

std::string NumberText(float value) { return Text(value, 7); }
std::string NumberText(double value) { return Text(value, 15); }

// Float and double stay separate because widening 0.1f first would bring out the extra digits of
// its double value.
ShortestDecimal ToShortestDecimal(float value) {
  if (value == 0) return ShortestDecimal{false, "0", 0};
  return Parse(fmt::format("{}", value));
}

ShortestDecimal ToShortestDecimal(double value) {
  if (value == 0) return ShortestDecimal{false, "0", 0};
  return Parse(fmt::format("{}", value));
}

}  // namespace tamsel
