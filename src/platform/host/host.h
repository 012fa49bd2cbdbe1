#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace tamsel {

/// The seam between the engine and the machine it runs on: the desktop window, the browser page,
/// or nothing at all in tests. A host also queues input (see `Input`) and drives `Engine::Frame`.
class Host {
 public:
  Host();
  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  static Host& Get();
  static bool Exists();

  /// "desktop", "web" or "headless".
  virtual std::string_view Platform() const = 0;
  /// The system's language as an English name: "English", "German", ...
  virtual std::string SystemLanguage() const = 0;
  /// The drawable size in pixels.
  virtual Vec2 ScreenSize() const = 0;
  /// Pixels per inch; a sane value when the system does not say.
  virtual float Dpi() const = 0;
  /// Device pixels per CSS pixel (a page's pixel ratio, a window's drawable over its size): what
  /// interface sizes are measured against. 96 dots an inch count as 1.
  virtual float Density() const { return Dpi() / 96; }
  virtual void SetScreenSleep(bool allowed) {}
  virtual bool ScreenSleepAllowed() const { return true; }
  /// Monotonic real seconds.
  virtual double Clock() const = 0;

  /// The read-only folder that files beside the pack (the language files) are read from, for
  /// `ReadDataFile`; a URL where the browser is served it. The program sets it when it opens the
  /// pack; until then it is the working folder.
  const std::string& DataFolder() const { return _dataFolder; }
  void SetDataFolder(std::string folder) { _dataFolder = std::move(folder); }

 private:
  std::string _dataFolder = ".";
};

/// The English name of the language of a code such as "de" or "pt-BR"; empty when unknown.
std::string LanguageName(std::string_view code);

}  // namespace tamsel
