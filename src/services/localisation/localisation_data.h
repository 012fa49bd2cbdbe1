#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

/// One translation of a language file: the key code and data use, and its text, which may hold
/// format items and bold mark-up. A text that the file leaves out or writes as null is none.
struct LocalisationItem {
  std::string key;
  std::optional<std::string> value;
};

/// A language file as read: {"usesSpaces": bool, "items": [{"key": ..., "value": ...}, ...]}.
/// Members it does not name are ignored; a missing "usesSpaces" is false and missing "items" none.
struct LocalisationData {
  bool usesSpaces = false;
  std::vector<LocalisationItem> items;

  /// Reads a file's text; when it is no such file, throws one line: `source`, then the reason.
  static LocalisationData Parse(std::string_view text, const std::string& source);
};

}  // namespace tamsel
