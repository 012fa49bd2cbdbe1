#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <functional>

#include "platform/core/error.h"
#include "platform/data/resources.h"
#include "platform/host/headless/headless_host.h"
#include "platform/scene/engine.h"

namespace tamsel {
class PackAssets;
}

namespace tamsel::testing {

/// A fresh engine on the headless host, with a seeded generator. Any error that the engine
/// catches and reports fails the test, unless the test says it expects it.
class EngineTest : public ::testing::Test {
 protected:
  /// With `standardSystems`, the engine has every headless system (input, pointer events, physics,
  /// walking, layout, silent sound); without, only input, and a test adds what it needs.
  explicit EngineTest(bool standardSystems = false);
  ~EngineTest() override;

  Engine& engine() { return *_engine; }
  Scene& scene() { return _engine->GetScene(); }
  HeadlessHost& host() { return *_host; }

  /// Opens the game's pack (the build's, or $TAMSEL_PACK) after `registerTypes` has named the
  /// types its data uses, and makes its templates and scenes available. With `withAssets`, its
  /// sprites, fonts and sound clips too, as in the program; without, fields naming them stay empty.
  void UsePack(const std::function<void()>& registerTypes, bool withAssets = false);
  /// A frame length that is exact in binary and below the longest frame the engine steps, so that
  /// counted frames add up to durations exactly.
  static constexpr float ExactFrame = 0.0625f;

  /// Steps `count` frames of `seconds` each.
  void Step(int count = 1, float seconds = 1.0f / 60.0f);
  /// Reports so far are taken as expected and cleared; returns them.
  std::vector<std::string> TakeReports();

 private:
  std::unique_ptr<HeadlessHost> _host;
  std::unique_ptr<Engine> _engine;
  std::unique_ptr<Resources> _resources;
  std::unique_ptr<PackAssets> _assets;
  std::vector<std::string> _reports;
  ErrorSink _previousSink;
};

}  // namespace tamsel::testing
