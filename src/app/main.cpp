#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "app/game_start.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "game/controller/tamsel_game_controller.h"
#include "platform/assets/pack_assets.h"
#include "platform/data/pack.h"
#include "platform/data/resources.h"
#include "platform/host/desktop/desktop_host.h"
#include "platform/host/standard_systems.h"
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

// Reads the pack on a thread of its own; null, once the reason is printed, when it cannot be read.
std::future<std::shared_ptr<const Pack>> ReadPack(std::string path) {
  return std::async(std::launch::async, [path = std::move(path)]() {
    std::string error;
    std::shared_ptr<const Pack> pack = Pack::Open(path, error);
    if (!pack) std::fprintf(stderr, "tamsel: %s\n", error.c_str());
    return pack;
  });
}

}  // namespace

int main(int argc, char** argv) {
  (void)argc;
  RegisterAllTypes();
  std::filesystem::path folder = ProgramFolder(argv[0]);
  // The pack is read while the window opens, which mostly waits on the display.
  std::future<std::shared_ptr<const Pack>> reading = ReadPack((folder / "tamsel.pack").string());

  std::unique_ptr<DesktopHost> host;
  try {
    host = std::make_unique<DesktopHost>();
  } catch (const HostStartError& error) {
    std::fprintf(stderr, "tamsel: %s\n", error.what());
    return 1;
  }
  std::shared_ptr<const Pack> pack = reading.get();
  if (!pack) return 1;
  host->SetDataFolder(folder.string());

  Engine engine;
  try {
    AddStandardSystems(engine, Edition::Full);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tamsel: cannot draw: %s\n", error.what());
    return 1;
  }

  // Assets first: building a template may name a sound or a model.
  PackAssets assets(pack);
  Resources resources(pack);
  StartServices();
  resources.BuildScene(TamselGameController::MenuSceneName);
  host->Run(engine);
  // Torn down while the pack is still open, since the last hooks of a run may read it, and as a
  // quit, so that nothing restores what is going anyway.
  HMBehaviour::ApplicationQuiting = true;
  engine.Quit();
  return 0;
}
