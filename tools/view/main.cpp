// The developer's viewer: the game's own start in a window, or another scene, or the staged late
// run that the benchmarks measure, with what it takes to judge a frame: drawing figures, a
// picture of a chosen frame and the time to the first frame shown. The game itself reads none of
// this.
//
//   tamsel_view [--late-game N [--wave-type TYPE]] [--scene PACK:SCENE] [--size WIDTHxHEIGHT]
//               [--frames N] [--screenshot FILE [--frame N]] [--stats] [--shadows]
//
// --late-game N  twenty top-tier heroes against 40 x N monsters of a late wave, at top speed,
//                with the camera over the heroes
// --wave-type    the kind of that wave instead: normal, swarm, boss or flying, with as many
//                monsters as it brings
// --scene        that scene of that pack, without the services, which need the game's own pack
// --frames N     stops after frame N
// --screenshot   saves frame N (5 unless --frame says) and stops
// --stats        prints the last frame's drawing figures, and when the first frame was shown
// --shadows      the default settings with shadows on, kept in memory: the stored ones stay as
//                they are

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "app/game_start.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/controller/tamsel_game_controller.h"
#include "interface/settings/settings.h"
#include "platform/assets/pack_assets.h"
#include "platform/data/pack.h"
#include "platform/data/resources.h"
#include "platform/host/desktop/desktop_host.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/host/standard_systems.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "view/late_game.h"

using namespace tamsel;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int lateGame = 0;
  std::string waveType;
  std::string pack, scene;
  DesktopHost::Options window;
  long frames = 0;
  std::string screenshot;
  long shotFrame = 5;
  bool stats = false;
  bool shadows = false;
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: tamsel_view [--late-game N [--wave-type TYPE]] [--scene PACK:SCENE] "
               "[--size WIDTHxHEIGHT] [--frames N] [--screenshot FILE [--frame N]] [--stats] "
               "[--shadows]\n");
  std::exit(2);
}

Options Read(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage();
      return argv[++i];
    };
    if (arg == "--late-game") {
      options.lateGame = std::atoi(value().c_str());
    } else if (arg == "--wave-type") {
      options.waveType = value();
    } else if (arg == "--scene") {
      std::string text = value();
      size_t colon = text.rfind(':');
      options.pack = colon == std::string::npos ? text : text.substr(0, colon);
      options.scene = colon == std::string::npos ? "meadow" : text.substr(colon + 1);
    } else if (arg == "--size") {
      if (std::sscanf(value().c_str(), "%dx%d", &options.window.width, &options.window.height) != 2)
        Usage();
    } else if (arg == "--frames") {
      options.frames = std::atol(value().c_str());
    } else if (arg == "--screenshot") {
      options.screenshot = value();
    } else if (arg == "--frame") {
      options.shotFrame = std::atol(value().c_str());
    } else if (arg == "--stats") {
      options.stats = true;
    } else if (arg == "--shadows") {
      options.shadows = true;
    } else {
      Usage();
    }
  }
  return options;
}

// Reads the pack on a thread of its own; null, once the reason is printed, when it cannot be read.
std::future<std::shared_ptr<const Pack>> ReadPack(std::string path) {
  return std::async(std::launch::async, [path = std::move(path)]() {
    std::string error;
    std::shared_ptr<const Pack> pack = Pack::Open(path, error);
    if (!pack) std::fprintf(stderr, "tamsel_view: %s\n", error.c_str());
    return pack;
  });
}

// Moves the game's camera, at its height and angle, so that the middle of the screen looks at
// `ground`.
void LookAt(Vec3 ground) {
  Camera* camera = Camera::Main();
  if (!camera) return;
  Transform& transform = camera->GetObject().transform;
  const Vec3 at = transform.Position(), forward = transform.Forward();
  if (forward.y >= 0) return;
  const float along = (at.y - ground.y) / -forward.y;
  transform.SetPosition(Vec3(ground.x - forward.x * along, at.y, ground.z - forward.z * along));
}

void PrintStats(const Renderer& renderer, const DesktopHost& host) {
  const RenderStats& s = renderer.Stats();
  std::printf(
      "draw calls %d (shadow %d, interface %d), drawn %d, culled %d, static batches %d, "
      "triangles %zu, multisampled %s\n",
      s.drawCalls, s.shadowDrawCalls, s.uiDrawCalls, s.drawnRenderers, s.culledRenderers,
      s.staticBatches, s.triangles, host.Multisampled() ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = Clock::now();
  Options options = Read(argc, argv);
  RegisterAllTypes();
  std::error_code error;
  std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error);
  folder = error ? std::filesystem::absolute(argv[0]).parent_path() : folder.parent_path();
  std::future<std::shared_ptr<const Pack>> reading =
      ReadPack(options.pack.empty() ? (folder / "tamsel.pack").string() : options.pack);

  std::unique_ptr<DesktopHost> host;
  try {
    host = std::make_unique<DesktopHost>(options.window);
  } catch (const HostStartError& failure) {
    std::fprintf(stderr, "tamsel_view: %s\n", failure.what());
    return 1;
  }
  std::shared_ptr<const Pack> pack = reading.get();
  if (!pack) return 1;
  host->SetDataFolder(folder.string());
  Engine engine;
  AddStandardSystems(engine, Edition::Full);
  Renderer& renderer = *engine.FindSystem<Renderer>();
  PackAssets assets(pack);
  Resources resources(pack);

  auto step = [&] {
    if (!host->Step(engine)) return false;
    return !(options.frames > 0 && Time::FrameCount() >= static_cast<uint64_t>(options.frames));
  };
  std::unique_ptr<LateGame> lateGame;
  if (!options.scene.empty()) {
    resources.BuildScene(options.scene);
  } else {
    if (options.shadows) Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    StartServices();
    if (options.shadows) Settings::ShadowsOn().SetValue(true);
    resources.BuildScene(options.lateGame > 0 ? TamselGameController::GameSceneName
                                              : TamselGameController::MenuSceneName);
  }
  bool running = host->Step(engine);
  const double firstFrame = std::chrono::duration<double>(Clock::now() - start).count();
  if (running && options.lateGame > 0) {
    for (int i = 0; i < 3 && running; ++i) running = host->Step(engine);
    lateGame = options.waveType.empty() ? std::make_unique<LateGame>(40 * options.lateGame)
                                        : std::make_unique<LateGame>(0, options.waveType);
    lateGame->Stage([&] { running = running && host->Step(engine); });
    LookAt(LateGame::HeroesCentre());
    OSetMeta::Do(TamselGameController::HM(), Name("p_speed"), Any(2));
  }
  while (running) {
    if (!options.screenshot.empty() &&
        Time::FrameCount() + 1 >= static_cast<uint64_t>(options.shotFrame)) {
      renderer.RequestScreenshot(options.screenshot);
      options.screenshot.clear();
      options.frames = static_cast<long>(Time::FrameCount()) + 1;
    }
    running = step();
    if (lateGame) lateGame->KeepMonsters();
  }
  HMBehaviour::ApplicationQuiting = true;  // and torn down while the pack is open, as the game is
  engine.Quit();
  if (options.stats) {
    PrintStats(renderer, *host);
    std::printf("first frame shown %.0f ms after start\n", firstFrame * 1000);
  }
  return 0;
}
