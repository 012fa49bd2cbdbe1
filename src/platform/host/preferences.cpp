#include "platform/host/preferences.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

namespace tamsel {
namespace {

using PreferenceValue = std::variant<int, float, std::string>;

// The values in memory, read from the storage at the first use. Kept in key order so that the
// written file does not change from one run to the next.
struct Store {
  std::unique_ptr<PreferenceStorage> storage;
  std::map<std::string, PreferenceValue, std::less<>> values;
  bool loaded = false;
  bool warned = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Anything that is not an object of numbers and texts reads as no preferences; single entries of
// another kind are skipped. A NaN or an infinity was written as null and so is lost.
void ParsePreferences(const std::string& text,
                      std::map<std::string, PreferenceValue, std::less<>>& values) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return;
  for (auto& [key, value] : json.items()) {
    if (value.is_number_integer()) {
      // Both signed and unsigned forms; anything out of an int's range is not one of ours.
      double number = value.get<double>();
      if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        values[key] = static_cast<int>(value.get<int64_t>());
      }
    } else if (value.is_number_float()) {
      values[key] = static_cast<float>(value.get<double>());
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    }
  }
}

std::string Serialise(const std::map<std::string, PreferenceValue, std::less<>>& values) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      json[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      json[key] = static_cast<double>(*f);  // the shortest double text reads back as the same float
    } else {
      json[key] = std::get<std::string>(value);
    }
  }
  // Replace rather than throw on text that is not UTF-8: a bad name must not stop the game.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

Store& Loaded() {
  Store& store = TheStore();
  if (store.loaded) return store;
  store.loaded = true;
  if (!store.storage) store.storage = DefaultPreferenceStorage();
  if (std::optional<std::string> text = store.storage->Load())
    ParsePreferences(*text, store.values);
  return store;
}

void Write(Store& store) {
  std::string problem = store.storage->Save(Serialise(store.values));
  if (problem.empty() || store.warned) return;
  store.warned = true;
  std::fprintf(stderr, "warning: preferences will not be kept: %s\n", problem.c_str());
}

template <class T>
T Get(std::string_view key, T fallback) {
  Store& store = Loaded();
  auto found = store.values.find(key);
  if (found == store.values.end()) return fallback;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, PreferenceValue value) {
  Store& store = Loaded();
  auto found = store.values.find(key);
  if (found != store.values.end()) {
    if (found->second == value) return;
    found->second = std::move(value);
  } else {
    store.values.emplace(std::string(key), std::move(value));
  }
  Write(store);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) {
  return Get<float>(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
  Store& store = Loaded();
  return store.values.find(key) != store.values.end();
}

void Preferences::DeleteKey(std::string_view key) {
  Store& store = Loaded();
  auto found = store.values.find(key);
  if (found == store.values.end()) return;
  store.values.erase(found);
  Write(store);
}

void Preferences::UseStorage(std::unique_ptr<PreferenceStorage> storage) {
  Store& store = TheStore();
  store = Store{};
  store.storage = std::move(storage);
}

}  // namespace tamsel
