/*
 * Scans a composite format text once from left to right, copying plain characters and putting a
 * rendered argument in place of each item. An item is cut out, split into index, width and code,
 * and its numbers pass through one strict reader, while the rendering itself is left to
 * `CustomFormatter`. Errors leave by exception, so a caller gets the whole text or none of it.
 */
#include "services/localisation/composite_format.h"

#include <cstdlib>

#include "platform/core/error.h"
#include "services/localisation/custom_formatter.h"

namespace tamsel {
namespace {

[[noreturn]] void Malformed(std::string_view item) {
  throw FormatError("Input string was not in a correct format: \"{" + std::string(item) + "}\".");
}

// Digits with trailing spaces; a width may also have leading spaces and a minus sign.
int ReadNumber(std::string_view text, std::string_view item, bool isWidth) {
  size_t at = 0;
  if (isWidth) {
    while (at < text.size() && text[at] == ' ') ++at;
  }
  bool negative = isWidth && at < text.size() && text[at] == '-';
  if (negative) ++at;
  long value = 0;
  size_t digits = at;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    // Checked after each digit, so `value` cannot overflow and the cast to int below is exact:
    // 1000000 passes, 1000001 fails.
    if (value > 1000000) Malformed(item);
  }
  // At least one digit is required, which refuses "{}" and "{0,}". "{ 0}" fails here too, since
  // only a width skips leading spaces.
  if (at == digits) Malformed(item);
  while (at < text.size() && text[at] == ' ') ++at;
  if (at != text.size()) Malformed(item);
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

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
    // The first '}' ends the item, so a code cannot contain one: in "{0:a}}" the item is "0:a" and
    // the last brace then fails as a lone one.
    size_t close = text.find('}', i);
    if (close == std::string_view::npos)
      throw FormatError("Input string was not in a correct format: an open '{'.");
    std::string_view item = text.substr(i + 1, close - i - 1);
    size_t colon = item.find(':');
    std::string_view head = item.substr(0, colon);
    std::string_view code =
        colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    size_t comma = head.find(',');
    int n = ReadNumber(head.substr(0, comma), item, false);
    // An index is read without a minus sign, so `n` is 0 or more and the cast cannot wrap.
    if (static_cast<size_t>(n) >= args.size()) {
      throw FormatError(
          "Index (zero based) must be greater than or equal to zero and less than the size of the "
          "argument list.");
    }
    std::string shown = CustomFormatter::Format(code, args[static_cast<size_t>(n)]);
    if (comma != std::string_view::npos) {
      int width = ReadNumber(head.substr(comma + 1), item, true);
      size_t pad = static_cast<size_t>(std::abs(width));
      // The width is a minimum and longer text is never cut. With "42", "{0,5}" puts three spaces
      // in front and "{0,-5}" puts them behind.
      if (shown.size() < pad) {
        std::string fill(pad - shown.size(), ' ');
        shown = width > 0 ? fill + shown : shown + fill;
      }
    }
    out += shown;
    // Stops on the closing brace; the loop's own increment steps past it.
    i = close;
  }
  return out;
}

}  // namespace tamsel
