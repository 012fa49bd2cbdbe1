#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_start.h"
#include "game/controller/tamsel_game_controller.h"
#include "platform/assets/pack_assets.h"
#include "platform/data/pack.h"
#include "platform/data/resources.h"
#include "platform/host/desktop/desktop_host.h"
#include "platform/host/standard_systems.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

using namespace tamsel;

namespace {

// The pack lies beside the program, wherever it is started from.
std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return self.parent_path();
}

// TAMSEL_SCENE=PACK:SCENE shows that scene of that pack in place of the game, without the
// services, which need the game's own pack; TAMSEL_SIZE=WIDTHxHEIGHT sizes the window.
struct SceneChoice {
  std::string pack, scene;
};

SceneChoice SceneFromEnvironment() {
  const char* value = std::getenv("TAMSEL_SCENE");
  if (!value || !*value) return {};
  std::string text = value;
  size_t colon = text.rfind(':');
  if (colon == std::string::npos) return {text, "meadow"};
  return {text.substr(0, colon), text.substr(colon + 1)};
}

DesktopHost::Options WindowFromEnvironment() {
  DesktopHost::Options options;
  if (const char* size = std::getenv("TAMSEL_SIZE")) {
    int width = 0, height = 0;
    if (std::sscanf(size, "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
      options.width = width;
      options.height = height;
    }
  }
  return options;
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
  (void)argc;
  RegisterAllTypes();
  std::filesystem::path folder = ProgramFolder(argv[0]);
  SceneChoice choice = SceneFromEnvironment();
  std::shared_ptr<const Pack> pack =
      Pack::OpenOrExit(choice.pack.empty() ? (folder / "tamsel.pack").string() : choice.pack);

  std::unique_ptr<DesktopHost> host;
  try {
    host = std::make_unique<DesktopHost>(WindowFromEnvironment());
  } catch (const HostStartError& error) {
    std::fprintf(stderr, "tamsel: %s\n", error.what());
    return 1;
  }
  host->SetDataFolder(folder.string());

  Engine engine;
  try {
    AddStandardSystems(engine, Edition::Full);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tamsel: cannot draw: %s\n", error.what());
    return 1;
  }
  Renderer& renderer = *engine.FindSystem<Renderer>();
  renderer.ScreenshotFromEnvironment();

  // Assets first: building a template may name a sound or a model.
  PackAssets assets(pack);
  Resources resources(pack);
  if (!choice.scene.empty()) {
    resources.BuildScene(choice.scene);
    host->Run(engine);
    if (std::getenv("TAMSEL_STATS")) PrintStats(renderer, *host);
    return 0;
  }
  StartServices();

  resources.BuildScene(TamselGameController::MenuSceneName);
  host->Run(engine);
  if (std::getenv("TAMSEL_STATS")) PrintStats(renderer, *host);
  return 0;
}
