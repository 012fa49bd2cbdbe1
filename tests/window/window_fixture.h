#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/core/error.h"
#include "platform/host/desktop/desktop_host.h"
#include "platform/scene/engine.h"

namespace tamsel::testing {

/// A real window with a GL context (SDL's offscreen driver when there is no display) and an
/// engine, or a skipped test where no context can be made. Any error the engine reports fails the
/// test. Subclasses drop what they own before calling `TearDown`.
class WindowTest : public ::testing::Test {
 protected:
  /// Opens the window; afterwards, a test that `IsSkipped()` has no window.
  void OpenWindow(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    _previousSink = SetErrorSink([](std::string_view where, std::string_view message) {
      ADD_FAILURE() << "reported error: " << where << ": " << message;
    });
    try {
      DesktopHost::Options options;
      options.width = width;
      options.height = height;
      host = std::make_unique<DesktopHost>(options);
    } catch (const HostStartError& error) {
      GTEST_SKIP() << error.what();
    }
    engine = std::make_unique<Engine>();
  }
  void TearDown() override {
    engine.reset();
    host.reset();
    if (_previousSink) SetErrorSink(std::move(_previousSink));
  }

  std::unique_ptr<DesktopHost> host;
  std::unique_ptr<Engine> engine;

 private:
  ErrorSink _previousSink;
};

}  // namespace tamsel::testing
