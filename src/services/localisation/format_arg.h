#pragma once

#include <optional>
#include <string>
#include <variant>

namespace tamsel {

/// One argument of a format text: a number of one of the kinds the game passes, or a text.
/// An optional float without a value counts as 0 where a number is needed.
using FormatArg = std::variant<float, int, std::optional<float>, std::string>;

}  // namespace tamsel
