/*
 * Turns one argument into text according to a short code. `Format` chooses by the first letter,
 * takes the number from `ToFloat`, changes its sign or scale and hands it to `FormatFloat`, which
 * rounds on decimal digits instead of on the binary value. Codes it does not know go to
 * `Ordinary`, which has its own small set of letters. No state is kept between calls, and bad
 * codes or texts end in a `FormatError`.
 */
#include "services/localisation/custom_formatter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/core/number_text.h"

namespace tamsel {
namespace {

// Rounds half away from zero to `dp` decimals and writes at least one integer digit.
std::string Fixed(float value, int dp) {
  // No float has a digit past the 46th decimal, so more places only add zeros that are dropped.
  dp = std::min(dp, 48);
  // `exponent` is the power of ten of the first digit: 12.345 has the digits 12345 and exponent 1,
  // so with `dp` 2 there are two integer and two decimal places, filled as "1234".
  ShortestDecimal d = ToShortestDecimal(value);
  // Digits of the integer part and `dp` decimals, as one string of place values.
  int integerDigits = std::max(d.exponent + 1, 1);
  std::string places(static_cast<size_t>(integerDigits + dp), '0');
  for (size_t i = 0; i < d.digits.size(); ++i) {
    // Digit i has the power `exponent` - i, and power 0 sits at index `integerDigits` - 1. For
    // 0.05 with `dp` 2 the 5 lands at index 2 of "005". Digits beyond the last place are left out
    // here and only matter for the rounding.
    int place = integerDigits - 1 - (d.exponent - static_cast<int>(i));
    if (place >= 0 && place < static_cast<int>(places.size()))
      places[static_cast<size_t>(place)] = d.digits[i];
  }
  // The first dropped digit, of power 10^-(dp+1), decides the rounding: half away from zero.
  int dropped = d.exponent + dp + 1;
  // 12.345 with `dp` 2 looks at index 4, a 5, and rounds up to 12.35. A negative index means the
  // number starts below the first dropped place, as 0.0005 does with `dp` 2, so it is under half;
  // an index past the digits means nothing was dropped.
  bool roundUp = dropped >= 0 && dropped < static_cast<int>(d.digits.size()) &&
                 d.digits[static_cast<size_t>(dropped)] >= '5';
  if (roundUp) {
    int i = static_cast<int>(places.size()) - 1;
    while (i >= 0 && places[static_cast<size_t>(i)] == '9') places[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++places[static_cast<size_t>(i)];
    } else {
      // The carry ran through every place: 9.99 with `dp` 1 goes from "99" to "00" and then "100".
      // The integer part is now one digit longer, so the split below gives "10" and "0".
      places.insert(places.begin(), '1');
      ++integerDigits;
    }
  }
  std::string whole = places.substr(0, static_cast<size_t>(integerDigits));
  size_t firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
  std::string decimals = places.substr(static_cast<size_t>(integerDigits));
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  // Tested after rounding, so -0.001 with `dp` 2 shows "0" and not "-0".
  bool zero = whole == "0" && decimals.empty();
  std::string out = d.negative && !zero ? "-" : "";
  out += whole;
  if (!decimals.empty()) out += "." + decimals;
  return out;
}

std::string WithSign(const std::string& shown, bool plus) { return plus ? "+" + shown : shown; }

}  // namespace

float CustomFormatter::ToFloat(const FormatArg& arg) {
  if (auto* f = std::get_if<float>(&arg)) return *f;
  if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  if (auto* o = std::get_if<std::optional<float>>(&arg)) return o->value_or(0.0f);
  const std::string& text = std::get<std::string>(arg);
  char* end = nullptr;
  float value = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it cannot use, so the end must be compared: "12abc" fails
  // instead of giving 12. An empty text needs its own test, because there the end matches without
  // a number having been read.
  if (text.empty() || end != text.c_str() + text.size()) {
    throw FormatError("Input string was not in a correct format: \"" + text + "\"");
  }
  return value;
}

int CustomFormatter::GetDP(std::string_view code) {
  // "V" gives 2, but "V0" gives 0.
  if (code.size() <= 1) return 2;
  std::string rest(code.substr(1));
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an old ERANGE would otherwise be taken
  // for one of this call.
  errno = 0;
  long dp = std::strtol(rest.c_str(), &end, 10);
  while (end != rest.c_str() && std::isspace(static_cast<unsigned char>(*end))) ++end;
  // The first test catches a code without a number, the second one with something behind it: "V2 "
  // passes because trailing spaces were skipped, "V2x" fails.
  if (end == rest.c_str() || end != rest.c_str() + rest.size()) {
    throw FormatError("Input string was not in a correct format: \"" + rest + "\"");
  }
  if (errno == ERANGE || dp > INT_MAX || dp < INT_MIN) {
    throw FormatError("Value was either too large or too small for an Int32: \"" + rest + "\"");
  }
  // A negative count is refused where the pattern is built, in FormatFloat.
  return static_cast<int>(dp);
}

std::string CustomFormatter::FormatFloat(float value, int dp) {
  if (dp < 0) throw FormatError("The number of decimals cannot be negative.");
  // These have no decimal digits to place, so they must not reach `Fixed`.
  if (std::isnan(value) || std::isinf(value)) return NumberText(value);
  return Fixed(value, dp);
}

std::string CustomFormatter::Format(std::string_view code, const FormatArg& arg) {
  // The space matches no case below, so an item without a code ends in `Ordinary`.
  char letter = code.empty() ? ' ' : code[0];
  switch (letter) {
    case 'F':
    case 'f': {
      // Floors towards minus infinity, so -1.5 shows "-2". NaN and the infinities fail the size
      // comparison below and so never reach the integer cast.
      float floored = std::floor(ToFloat(arg));
      // A float this large is a whole number already, and no integer type holds every one.
      std::string shown = std::abs(floored) < 1e18f
                              ? fmt::format("{}", static_cast<long long>(floored))
                              : NumberText(floored);
      return WithSign(shown, letter == 'F' && floored >= 0);
    }
    case 'V':
    case 'v': {
      float x = ToFloat(arg);
      return WithSign(FormatFloat(x, GetDP(code)), letter == 'V' && x >= 0);
    }
    case 'I':
    case 'i': {
      float x = ToFloat(arg);
      // The sign is tested on `x` before negation: -3 shows "+3" and 3 shows "-3". Zero gets a
      // plus, as `Fixed` drops the minus of a negative zero.
      return WithSign(FormatFloat(-x, GetDP(code)), letter == 'I' && x <= 0);
    }
    case 'P': {
      float x = ToFloat(arg);
      // The plus follows the unrounded number: 0.125 with "P1" shows "+12.5%", and a tiny positive
      // number shows "+0%".
      return WithSign(FormatFloat(x * 100, GetDP(code)), x >= 0) + "%";
    }
    case 'p':
      return FormatFloat(ToFloat(arg) * 100, GetDP(code));
    case 'q':
      return FormatFloat(ToFloat(arg) * -100, GetDP(code));
    default:
      return Ordinary(code, arg);
  }
}

std::string CustomFormatter::Ordinary(std::string_view code, const FormatArg& arg) {
  // Must come before `ToFloat`, which would fail on a text that is no number. The code is ignored
  // for texts.
  if (auto* text = std::get_if<std::string>(&arg)) return *text;
  if (auto* o = std::get_if<std::optional<float>>(&arg)) {
    // Shows nothing here, while the lettered codes in `Format` go through `ToFloat` and show such
    // an argument as 0.
    if (!o->has_value()) return "";
  }
  bool isInt = std::holds_alternative<int>(arg);
  float x = ToFloat(arg);
  if (code.empty()) return isInt ? std::to_string(std::get<int>(arg)) : NumberText(x);
  // Clearing this bit turns an ASCII small letter into its capital.
  char letter = static_cast<char>(code[0] & ~0x20);  // the standard codes ignore case
  // -1 marks a code without digits, which lets "N" fall back to 2 decimals while "N0" shows none.
  int digits = code.size() > 1 ? std::atoi(std::string(code.substr(1)).c_str()) : -1;
  switch (letter) {
    case 'N': {  // grouped thousands, 2 decimals by default
      std::string fixed = fmt::format("{:.{}f}", static_cast<double>(x), digits < 0 ? 2 : digits);
      size_t point = fixed.find('.');
      std::string whole = fixed.substr(0, point),
                  rest = point == std::string::npos ? "" : fixed.substr(point);
      bool negative = !whole.empty() && whole[0] == '-';
      // The minus must not count as a digit, or "-123" would be grouped as "-,123".
      if (negative) whole.erase(0, 1);
      // Going from right to left keeps the remaining positions valid: "1234567" becomes
      // "1234,567", then "1,234,567". Stopping above 0 avoids a comma before the first digit.
      for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(static_cast<size_t>(i), ",");
      return (negative ? "-" : "") + whole + rest;
    }
    case 'D': {
      if (!isInt) throw FormatError("Format specifier was invalid.");
      std::string text = std::to_string(std::abs(std::get<int>(arg)));
      // The count is a minimum and leaves out the minus: -7 with "D3" shows "-007". The comparison
      // is made in int because `digits` may be -1.
      if (digits > static_cast<int>(text.size()))
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
      return (std::get<int>(arg) < 0 ? "-" : "") + text;
    }
    case 'G':
      return isInt ? std::to_string(std::get<int>(arg)) : NumberText(x);
    default:
      return isInt ? std::to_string(std::get<int>(arg)) : NumberText(x);
  }
}

}  // namespace tamsel
