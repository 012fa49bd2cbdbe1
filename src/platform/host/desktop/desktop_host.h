#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/host/host.h"

namespace tamsel {

class Engine;

/// The host could not be made: no display, or no usable OpenGL ES 3.0. The message is one line.
struct HostStartError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The desktop edition's host: one resizable window with an OpenGL ES 3.0 context, input from
/// mouse and touch, and the run loop. Make it before the renderer, which needs its context.
class DesktopHost final : public Host {
 public:
  struct Options {
    std::string title = "Tamsel";
    int width = 1280, height = 720;  // in window units; the drawable may be denser
    bool multisample = true;         // 4x, where the system has it
  };

  DesktopHost();
  explicit DesktopHost(const Options& options);
  ~DesktopHost() override;

  std::string_view Platform() const override { return "desktop"; }
  std::string SystemLanguage() const override;
  Vec2 ScreenSize() const override;
  float Dpi() const override;
  float Density() const override;
  void SetScreenSleep(bool allowed) override;
  bool ScreenSleepAllowed() const override;
  double Clock() const override;

  /// Frames until the window closes, the process is asked to stop or the engine quits; each frame
  /// reads the system's events into `Input`, runs `engine.Frame` and shows the result, paced to
  /// `Time::TargetFrameRate`.
  void Run(Engine& engine);
  /// One frame of `Run`, for tests: false once the host should stop.
  bool Step(Engine& engine);
  /// Reads pending system events; false once asked to close.
  bool PumpEvents();
  /// Shows the frame drawn.
  void Present();
  bool Multisampled() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace tamsel
