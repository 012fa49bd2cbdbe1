/*
 * Reads the JSON of a language file into a `LocalisationData`, testing the type of each member
 * before taking its value. All failures go through one lambda that puts the source in front of the
 * reason and throws, so no half-read result is returned.
 */
#include "services/localisation/localisation_data.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace tamsel {
namespace {

// The parser's own message without its "[json.exception...] " prefix.
std::string Reason(const nlohmann::json::exception& e) {
  std::string what = e.what();
  size_t end = what.find("] ");
  // Skips the bracket and the space after it; a message without such a prefix is passed on whole.
  return end == std::string::npos ? what : what.substr(end + 2);
}

}  // namespace

LocalisationData LocalisationData::Parse(std::string_view text, const std::string& source) {
  // Always throws, so the code after each call can rely on the condition just tested.
  auto Bad = [&source](const std::string& reason) {
    throw std::runtime_error(source + ": " + reason);
  };
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    Bad("not JSON: " + Reason(e));
  }
  if (!root.is_object()) Bad("the root is not an object");
  LocalisationData data;
  if (auto spaces = root.find("usesSpaces"); spaces != root.end() && !spaces->is_null()) {
    if (!spaces->is_boolean()) Bad("\"usesSpaces\" is not true or false");
    data.usesSpaces = spaces->get<bool>();
  }
  auto items = root.find("items");
  // A file without items is valid and still delivers the `usesSpaces` read above.
  if (items == root.end() || items->is_null()) return data;
  if (!items->is_array()) Bad("\"items\" is not a list");
  data.items.reserve(items->size());
  for (size_t i = 0; i < items->size(); ++i) {
    const nlohmann::json& item = (*items)[i];
    // Counts from 0, so the first entry is reported as "item 0".
    std::string where = "item " + std::to_string(i);
    if (!item.is_object()) Bad(where + " is not an object");
    auto key = item.find("key");
    if (key == item.end() || !key->is_string()) Bad(where + " has no text \"key\"");
    // Starts without a text, which keeps a missing or null value distinct from an empty string,
    // itself a valid text.
    LocalisationItem read{key->get<std::string>(), std::nullopt};
    if (auto value = item.find("value"); value != item.end() && !value->is_null()) {
      if (!value->is_string())
        Bad(where + " (\"" + read.key + "\") has a \"value\" that is not text");
      read.value = value->get<std::string>();
    }
    // Duplicate keys are all kept, in file order; which one wins is left to whoever builds the
    // table.
    data.items.push_back(std::move(read));
  }
  return data;
}

}  // namespace tamsel
