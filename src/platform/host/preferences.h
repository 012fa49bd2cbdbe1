#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/host/preference_storage.h"

namespace tamsel {

/// The player's settings, kept between runs: int, float and string values by key. Each key holds
/// one type; reading it as another type gives the default, as does a missing key. Every change is
/// written out at once. When the storage fails, one warning goes to standard error and the game
/// goes on with the values in memory.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  /// Drops what is held and reads from `storage` from now on. Until this is called the edition's
  /// default storage is read at the first use; the web host and tests call it.
  static void UseStorage(std::unique_ptr<PreferenceStorage> storage);
};

}  // namespace tamsel
