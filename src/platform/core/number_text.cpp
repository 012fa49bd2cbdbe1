#include "platform/core/number_text.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace tamsel {
namespace {

// `scientific` is fmt's exponent form with `precision` significant digits, such as "-1.234500e+07".
std::string FromScientific(const std::string& scientific, int precision) {
  size_t e = scientific.find('e');
  std::string mantissa = scientific.substr(0, e);
  int exponent = std::atoi(scientific.c_str() + e + 1);
  bool negative = !mantissa.empty() && mantissa[0] == '-';
  std::string digits;
  for (char c : mantissa) {
    if (c >= '0' && c <= '9') digits += c;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  if (exponent < -4 || exponent >= precision) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
  }
  if (exponent < 0) {
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    return out;
  }
  size_t whole = static_cast<size_t>(exponent) + 1;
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
  if (value == 0) return "0";
  return FromScientific(fmt::format("{:.{}e}", value, precision - 1), precision);
}

}  // namespace

std::string NumberText(float value) { return Text(value, 7); }
std::string NumberText(double value) { return Text(value, 15); }

}  // namespace tamsel
