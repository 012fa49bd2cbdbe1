#include "services/localisation/composite_format.h"

#include <cstdlib>

#include "platform/core/error.h"
#include "services/localisation/custom_formatter.h"

namespace tamsel {

std::string CompositeFormat(std::string_view text, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '}') {
      if (i + 1 < text.size() && text[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      throw FormatError("Input string was not in a correct format: a lone '}'.");
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    size_t close = text.find('}', i);
    if (close == std::string_view::npos)
      throw FormatError("Input string was not in a correct format: an open '{'.");
    std::string_view item = text.substr(i + 1, close - i - 1);
    size_t colon = item.find(':');
    std::string_view head = item.substr(0, colon);
    std::string_view code =
        colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    size_t comma = head.find(',');
    std::string index(head.substr(0, comma));
    char* end = nullptr;
    long n = std::strtol(index.c_str(), &end, 10);
    if (index.empty() || end != index.c_str() + index.size() || n < 0) {
      throw FormatError("Input string was not in a correct format: \"{" + std::string(item) +
                        "}\".");
    }
    if (static_cast<size_t>(n) >= args.size()) {
      throw FormatError(
          "Index (zero based) must be greater than or equal to zero and less than the size of the "
          "argument list.");
    }
    std::string shown = CustomFormatter::Format(code, args[static_cast<size_t>(n)]);
    if (comma != std::string_view::npos) {
      int width = std::atoi(std::string(head.substr(comma + 1)).c_str());
      size_t pad = static_cast<size_t>(std::abs(width));
      if (shown.size() < pad) {
        std::string fill(pad - shown.size(), ' ');
        shown = width > 0 ? fill + shown : shown + fill;
      }
    }
    out += shown;
    i = close;
  }
  return out;
}

}  // namespace tamsel
