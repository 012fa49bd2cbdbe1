#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace tamsel {

/// One character of a text with the style that its tags gave it.
struct StyledChar {
  uint32_t codepoint = 0;
  bool bold = false;
  bool colored = false;  // whether a colour tag set `color`
  Vec4 color{1, 1, 1, 1};
  float size = 0;  // 0 keeps the text's own size
};

/// Decodes UTF-8 and, when `rich`, the tags <b>, <color=#rrggbb> or #rrggbbaa, <size=N> and their
/// closing tags. Anything else that looks like a tag is kept as text, and so is a broken byte
/// sequence, as U+FFFD.
std::vector<StyledChar> ParseRichText(std::string_view text, bool rich);

}  // namespace tamsel
