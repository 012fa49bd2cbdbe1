#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_start.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/controller/tamsel_game_controller.h"
#include "interface/settings/settings.h"
#include "platform/assets/pack_assets.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/data/pack.h"
#include "platform/data/resources.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/input.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/host/standard_systems.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"
#include "view/late_game.h"

namespace tamsel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for the crowd to spread along the road and every aura and ability to be at work.
constexpr int kWarmUpFrames = 600;

/// The program's engine on the headless host, with the game's pack, assets and services.
struct HeadlessGame {
  HeadlessHost host;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  std::unique_ptr<PackAssets> assets;
  std::unique_ptr<Resources> resources;
  std::vector<std::string> reports;
  ErrorSink previousSink;

  HeadlessGame() {
    previousSink = SetErrorSink([this](std::string_view where, std::string_view message) {
      reports.push_back(std::string(where) + ": " + std::string(message));
    });
    static bool registered = false;
    if (!registered) RegisterAllTypes();
    registered = true;
    Random::Seed(12345);
    Input::Reset();
    AddStandardSystems(*engine, Edition::Headless);
    std::string error;
    std::shared_ptr<const Pack> pack = Pack::Open(TAMSEL_BENCH_PACK, error);
    if (!pack) throw InvalidOperationError(error);
    host.screenSize = Vec2(1280, 720);
    host.SetDataFolder(std::filesystem::path(TAMSEL_BENCH_PACK).parent_path().string());
    assets = std::make_unique<PackAssets>(pack);
    resources = std::make_unique<Resources>(pack);
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    StartServices();
    Step();
    Scene::Active().Load(TamselGameController::GameSceneName);
    Step(3);
  }
  ~HeadlessGame() {
    // The scene goes first: its last hooks may still read the pack.
    engine.reset();
    resources.reset();
    assets.reset();
    SetErrorSink(std::move(previousSink));
  }

  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      host.clock += kFrame;
      engine->Frame(kFrame);
    }
  }
};

// One frame of a late run with everything in play, the interface included: twenty top-tier heroes
// with full item slots and auras against a crowd of 40 monsters of a late wave (400 for /10),
// with their abilities, at the top game speed. Each iteration is one frame; a monster that leaked
// is replaced between frames, outside the measured time.
void LateGameFrame(benchmark::State& state) {
  HeadlessGame game;
  LateGame run(40 * static_cast<int>(state.range(0)));
  run.Stage([&game] { game.Step(); });
  OSetMeta::Do(TamselGameController::HM(), Name("p_speed"), Any(2));
  for (int i = 0; i < kWarmUpFrames; ++i) {
    game.Step();
    run.KeepMonsters();
  }

  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    auto start = Clock::now();
    game.Step();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    micros.push_back(seconds * 1e6);
    run.KeepMonsters();
  }

  std::sort(micros.begin(), micros.end());
  if (!micros.empty()) {
    size_t at = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(micros.size()))) - 1;
    state.counters["p99_us"] = micros[std::min(at, micros.size() - 1)];
  }
  state.counters["monsters"] = run.Monsters();
  state.counters["wave"] = run.WaveNumber();
  // What the frames did, over a further stretch: how often the interface was laid out and its
  // quads remade, and how much there is in the scene.
  {
    const int frames = 100;
    auto* ui = game.engine->FindSystem<UiSystem>();
    UiSystem::Stats before = ui->GetStats();
    game.Step(frames);
    UiSystem::Stats after = ui->GetStats();
    state.counters["layouts"] = static_cast<double>(after.layouts - before.layouts) / frames;
    state.counters["rebuilds"] = static_cast<double>(after.rebuilds - before.rebuilds) / frames;
    state.counters["placements"] =
        static_cast<double>(after.placements - before.placements) / frames;
    state.counters["contacts"] = static_cast<double>(Physics::Current().ContactCount());
    state.counters["colliders"] =
        static_cast<double>(Scene::Active().FindComponents<Collider>().size());
    state.counters["objects"] = static_cast<double>(Scene::Active().ObjectCount());
  }
  if (!game.reports.empty()) state.SkipWithError(game.reports.front().c_str());
}
BENCHMARK(LateGameFrame)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(LateGameFrame)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
}  // namespace tamsel
