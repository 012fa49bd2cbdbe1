/*
 * Turns keys into display text by asking `LocalisationController`, reading an entry that has no
 * text as an empty string.
 */
#include "services/localisation/text_lookup.h"

#include <optional>

#include "platform/core/error.h"
#include "services/localisation/composite_format.h"
#include "services/localisation/localisation_controller.h"

namespace tamsel {

std::string LC::Do(const std::string& key) {
  return LocalisationController::Translation(key).value_or("");
}

std::string LC::Do(const std::vector<std::string>& keys) {
  if (keys.empty()) throw InvalidOperationError("Sequence contains no elements.");
  std::optional<std::string> text = LocalisationController::Translation(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    const std::optional<std::string>& next = LocalisationController::Translation(keys[i]);
    // Until some key has given a text there is nothing to join to, so the next one is taken whole:
    // none, "a", "b" gives "a b" in a language that uses spaces, with no leading space.
    if (!text) {
      text = next;
    } else {
      *text += LocalisationController::UsesSpaces() ? " " : "";
      *text += next.value_or("");
    }
  }
  return text.value_or("");
}

std::string CF::DoWith(const std::string& key, const std::vector<FormatArg>& args) {
  return CompositeFormat(LocalisationController::Translation(key).value_or(""), args);
}

}  // namespace tamsel
