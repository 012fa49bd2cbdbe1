#pragma once

#include <string>

#include "platform/host/host.h"

namespace tamsel {

/// A host with no window, no sound and a clock that moves only when told: what tests and
/// benchmarks run on. Everything but drawing and sound output works as in the real program.
class HeadlessHost final : public Host {
 public:
  std::string_view Platform() const override { return "headless"; }
  std::string SystemLanguage() const override { return language; }
  Vec2 ScreenSize() const override { return screenSize; }
  float Dpi() const override { return dpi; }
  void SetScreenSleep(bool allowed) override { _sleepAllowed = allowed; }
  bool ScreenSleepAllowed() const override { return _sleepAllowed; }
  double Clock() const override { return clock; }

  Vec2 screenSize{1280, 720};
  float dpi = 96;
  std::string language = "English";
  double clock = 0;

 private:
  bool _sleepAllowed = true;
};

}  // namespace tamsel
