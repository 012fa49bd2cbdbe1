#pragma once

#include <string>
#include <string_view>

#include "services/localisation/format_arg.h"

namespace tamsel {

/// Renders numbers in translated texts by a short code after the colon of a format item: the first
/// letter picks floored, signed, negated or percentage forms, the digits after it the decimals.
///
/// | code | shows | sign in front | behind |
/// |---|---|---|---|
/// | F, f | the floor of x | F: "+" when 0 or more | |
/// | V, v | x | V: "+" when 0 or more | |
/// | I, i | -x | I: "+" when x is 0 or less | |
/// | P, p | 100x | P: "+" when 0 or more | P: "%" |
/// | q | -100x | | |
///
/// Any other code goes to the ordinary rendering. Numbers use one fixed culture: a point for
/// decimals, no grouping unless a code asks for it.
class CustomFormatter {
 public:
  /// Renders `arg` by `code` (empty when the item has none).
  static std::string Format(std::string_view code, const FormatArg& arg);
  /// The number of decimals a code asks for: 2 when only the letter is given.
  static int GetDP(std::string_view code);
  /// `value` with at least one integer digit and at most `dp` decimals, trailing zeros dropped.
  static std::string FormatFloat(float value, int dp);
  /// The ordinary rendering of an argument, as a plain format item or an unknown code shows it.
  static std::string Ordinary(std::string_view code, const FormatArg& arg);
  /// The argument as a number; a text is parsed, and one that is no number fails.
  static float ToFloat(const FormatArg& arg);
};

}  // namespace tamsel
