#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/localisation/format_arg.h"

namespace tamsel {

/// Fills a composite format text: each "{index}", "{index:code}" or "{index,width:code}" is
/// replaced by that argument as `CustomFormatter` renders it; "{{" and "}}" stand for braces.
/// A malformed item or an index past the arguments fails with a `FormatError`.
std::string CompositeFormat(std::string_view text, const std::vector<FormatArg>& args);

}  // namespace tamsel
