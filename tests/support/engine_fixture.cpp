/*
 * Builds and takes down the engine that tests run on, and turns errors reported meanwhile into
 * test failures. The constructor puts its own error sink in first and the destructor takes it out
 * last, so errors from starting and stopping the engine are collected too.
 */
#include "support/engine_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/assets/pack_assets.h"
#include "platform/core/random.h"
#include "platform/data/pack.h"
#include "platform/host/input.h"
#include "platform/host/standard_systems.h"

namespace tamsel::testing {

EngineTest::EngineTest(bool standardSystems) {
  _previousSink = SetErrorSink([this](std::string_view where, std::string_view message) {
    _reports.push_back(std::string(where) + ": " + std::string(message));
  });
  // The generator and the input state outlive a single engine, so both are reset to keep one test
  // from affecting the next.
  Random::Seed(12345);
  Input::Reset();
  _host = std::make_unique<HeadlessHost>();
  _engine = std::make_unique<Engine>();
  if (standardSystems) {
    AddStandardSystems(*_engine, Edition::Headless);
  } else {
    _engine->AddSystem<InputSystem>();
  }
}

EngineTest::~EngineTest() {
  // Explicit resets keep the reports alive until the engine is gone; the members' own order would
  // destroy the reports first.
  _resources.reset();
  _assets.reset();
  _engine.reset();
  _host.reset();
  SetErrorSink(std::move(_previousSink));
  for (const std::string& report : _reports) ADD_FAILURE() << "reported error: " << report;
}

void EngineTest::UsePack(const std::function<void()>& registerTypes, bool withAssets) {
  registerTypes();
  const char* path = std::getenv("TAMSEL_PACK");
  std::string error;
  // An empty variable counts as unset.
  std::string packPath = path && *path ? path : TAMSEL_DEFAULT_PACK;
  std::shared_ptr<const Pack> pack = Pack::Open(packPath, error);
  ASSERT_TRUE(pack) << error;
  // The language files lie beside the pack, as in the program.
  _host->SetDataFolder(std::filesystem::path(packPath).parent_path().string());
  if (withAssets) _assets = std::make_unique<PackAssets>(pack);
  _resources = std::make_unique<Resources>(pack);
}

void EngineTest::Step(int count, float seconds) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so code run in the frame reads the time that its step leads to.
    _host->clock += seconds;
    _engine->Frame(seconds);
  }
}

// Moving out leaves the member empty, so the destructor finds none of these to fail on.
std::vector<std::string> EngineTest::TakeReports() { return std::move(_reports); }

}  // namespace tamsel::testing
