#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "diorama.h"
#include "framework/register_types.h"
#include "platform/assets/pack_assets.h"
#include "platform/audio/audio_source.h"
#include "platform/data/pack.h"
#include "platform/data/resources.h"
#include "platform/host/desktop/desktop_host.h"
#include "platform/host/standard_systems.h"
#include "platform/register_types.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "services/localisation/localisation_controller.h"
#include "services/music/music_controller.h"
#include "services/portal/zelvora.h"
#include "services/register_types.h"
#include "services/sound/sound_controller.h"
#include "services/steps/async.h"

using namespace tamsel;

namespace {

// The pack lies beside the program, wherever it is started from.
std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return self.parent_path();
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
  platform::RegisterTypes();
  services::RegisterTypes();
  framework::RegisterTypes();
  std::filesystem::path folder = ProgramFolder(argv[0]);
  std::shared_ptr<const Pack> pack = Pack::OpenOrExit((folder / "tamsel.pack").string());

  std::unique_ptr<DesktopHost> host;
  try {
    host = std::make_unique<DesktopHost>();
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
  if (const char* shadows = std::getenv("TAMSEL_SHADOWS"))
    renderer.settings.shadows = *shadows != '0';

  // Assets first: building a template may name a sound or a model.
  PackAssets assets(pack);
  Resources resources(pack);
  framework::ConnectServices();
  AsyncHelper::Init();
  LocalisationController::Init();
  SoundController::Init();
  MusicController::Init();
  Zelvora::Init();

  BuildDiorama(engine.GetScene());
  BuildAnimatedFigures(engine.GetScene());
  host->Run(engine);
  if (std::getenv("TAMSEL_STATS")) PrintStats(renderer, *host);
  return 0;
}
