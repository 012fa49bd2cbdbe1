/*
 * Turns a UTF-8 string into a list of code points with their styles. ParseRichText walks the bytes
 * once: a known tag changes the current style and yields no character, and the rest goes through
 * Decode, which consumes at least one byte per call. Bold is a depth count and colours and sizes
 * are stacks, so closing a nested tag brings back the outer style.
 */
#include "platform/ui/rich_text.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace tamsel {
namespace {

// Decodes one UTF-8 sequence at `i`, moving past it.
uint32_t Decode(std::string_view s, size_t& i) {
  auto byte = static_cast<uint8_t>(s[i++]);
  int extra = byte < 0x80         ? 0
              : (byte >> 5) == 6  ? 1
              : (byte >> 4) == 14 ? 2
              : (byte >> 3) == 30 ? 3
                                  : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the lead byte's payload bits: for E2 82 AC the mask is 0x0F, leaving 2, and the result
  // is 0x20AC.
  uint32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so the next call decodes it as a start of its own.
    if (i >= s.size() || (static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
  }
  return cp;
}

bool ParseColor(std::string_view hex, Vec4& out) {
  // The lengths count the '#': six digits, or eight with alpha.
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
  for (size_t i = 1; i < hex.size(); ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return false;
  }
  auto channel = [&](size_t at) {
    return std::strtol(std::string(hex.substr(at, 2)).c_str(), nullptr, 16) / 255.0f;
  };
  out = Vec4(channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f);
  return true;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, bool rich) {
  std::vector<StyledChar> out;
  out.reserve(text.size());
  int bold = 0;
  std::vector<Vec4> colors;
  std::vector<float> sizes;
  size_t i = 0;
  while (i < text.size()) {
    if (rich && text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        Vec4 color;
        if (tag == "b") {
          ++bold;
        } else if (tag == "/b") {
          // A stray closing tag is swallowed without effect, and the depth never goes negative.
          bold = bold > 0 ? bold - 1 : 0;
        } else if (tag.substr(0, 6) == "color=" && ParseColor(tag.substr(6), color)) {
          colors.push_back(color);
        } else if (tag == "/color") {
          if (!colors.empty()) colors.pop_back();
        } else if (tag.substr(0, 5) == "size=" && tag.size() > 5 &&
                   std::atof(std::string(tag.substr(5)).c_str()) > 0) {
          sizes.push_back(static_cast<float>(std::atof(std::string(tag.substr(5)).c_str())));
        } else if (tag == "/size") {
          if (!sizes.empty()) sizes.pop_back();
        } else {
          // The index stays on '<', so a tag such as <size=0> comes out as plain characters.
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    StyledChar c;
    c.codepoint = Decode(text, i);
    c.bold = bold > 0;
    if (!colors.empty()) c.colored = true, c.color = colors.back();
    if (!sizes.empty()) c.size = sizes.back();
    out.push_back(c);
  }
  return out;
}

}  // namespace tamsel
