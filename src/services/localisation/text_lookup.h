#pragma once

#include <string>
#include <vector>

#include "services/localisation/format_arg.h"

namespace tamsel {

/// Translated text by key. A key that the loaded language lacks, and every key before the load,
/// throws a `KeyNotFoundError`.
struct LC {
  static std::string Do(const std::string& key);
  /// The texts of several keys in order, joined by a space when the language uses spaces and
  /// directly otherwise; a text that is none takes no separator. An empty list throws.
  static std::string Do(const std::vector<std::string>& keys);
  template <class... More>
  static std::string Do(const std::string& first, const std::string& second, const More&... more) {
    return Do(std::vector<std::string>{first, second, more...});
  }
};

/// Translated format text: the text of `key` with its format items filled by `CustomFormatter`.
struct CF {
  static std::string DoWith(const std::string& key, const std::vector<FormatArg>& args);
  template <class... Args>
  static std::string Do(const std::string& key, Args&&... args) {
    return DoWith(key, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
  }
};

/// Rich-text mark-up.
struct TU {
  static std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }
};

}  // namespace tamsel
