#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tamsel {

/// Where the preferences are kept between runs, as one text: a file on the desktop and headless
/// hosts, the page's storage in the browser. The store parses and writes the text; a backend only
/// keeps it.
class PreferenceStorage {
 public:
  virtual ~PreferenceStorage() = default;
  /// The stored text; nothing when there is none or it cannot be read.
  virtual std::optional<std::string> Load() = 0;
  /// Replaces the stored text whole, so that a crash leaves either the old or the new text. Returns
  /// what went wrong, or an empty string.
  virtual std::string Save(const std::string& text) = 0;
};

/// Keeps the text in memory only: for an edition with no storage of its own yet.
class MemoryPreferenceStorage final : public PreferenceStorage {
 public:
  std::optional<std::string> Load() override { return _text; }
  std::string Save(const std::string& text) override {
    _text = text;
    return {};
  }

 private:
  std::optional<std::string> _text;
};

#ifndef __EMSCRIPTEN__
/// Keeps the text in one file, replaced by writing a temporary file beside it and renaming that
/// over it. Missing folders are made on the first save.
class FilePreferenceStorage final : public PreferenceStorage {
 public:
  explicit FilePreferenceStorage(std::string path) : _path(std::move(path)) {}
  const std::string& Path() const { return _path; }
  std::optional<std::string> Load() override;
  std::string Save(const std::string& text) override;

 private:
  std::string _path;
};

/// `$XDG_CONFIG_HOME/tamsel/preferences.json`, with `~/.config` when that is unset, empty or not an
/// absolute path; empty when not even the home folder is known.
std::string PreferencesFilePath();
#endif

/// The storage this edition uses unless told otherwise.
std::unique_ptr<PreferenceStorage> DefaultPreferenceStorage();

}  // namespace tamsel
