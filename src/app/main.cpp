#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "diorama.h"
#include "framework/register_types.h"
#include "platform/data/pack.h"
#include "platform/data/resources.h"
#include "platform/host/desktop/desktop_host.h"
#include "platform/host/input.h"
#include "platform/register_types.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "services/localisation/localisation_controller.h"
#include "services/portal/zelvora.h"
#include "services/register_types.h"
#include "services/steps/async.h"

using namespace tamsel;

namespace {

// With TAMSEL_STATS set, measures each frame from input to finished drawing and prints the mean.
class FrameClock final : public EngineSystem {
 public:
  void Input() override { _start = std::chrono::steady_clock::now(); }
  void Finish() {
    glFinish();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    ++frames;
  }
  double total = 0;
  int frames = 0;

 private:
  std::chrono::steady_clock::time_point _start;
};

class FrameClockEnd final : public EngineSystem {
 public:
  explicit FrameClockEnd(FrameClock& clock) : _clock(clock) {}
  void Draw() override { _clock.Finish(); }

 private:
  FrameClock& _clock;
};

// The pack lies beside the program, wherever it is started from.
std::string PackPath(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return (self.parent_path() / "tamsel.pack").string();
}

}  // namespace

int main(int argc, char** argv) {
  (void)argc;
  platform::RegisterTypes();
  services::RegisterTypes();
  framework::RegisterTypes();
  std::shared_ptr<const Pack> pack = Pack::OpenOrExit(PackPath(argv[0]));

  std::unique_ptr<DesktopHost> host;
  try {
    host = std::make_unique<DesktopHost>();
  } catch (const HostStartError& error) {
    std::fprintf(stderr, "tamsel: %s\n", error.what());
    return 1;
  }
  const bool stats = std::getenv("TAMSEL_STATS") != nullptr;
  Engine engine;
  FrameClock* clock = stats ? &engine.AddSystem<FrameClock>() : nullptr;
  engine.AddSystem<InputSystem>();
  Renderer* renderer = nullptr;
  try {
    renderer = &engine.AddSystem<Renderer>();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tamsel: cannot draw: %s\n", error.what());
    return 1;
  }
  if (clock) engine.AddSystem<FrameClockEnd>(*clock);
  renderer->ScreenshotFromEnvironment();
  if (const char* shadows = std::getenv("TAMSEL_SHADOWS"))
    renderer->settings.shadows = *shadows != '0';

  UiDrawData ui;
  renderer->SetUiSource([&]() {
    Vec2 size = host->ScreenSize();
    BuildDioramaPanel(ui, size.x, size.y);
    return &ui;
  });
  Resources resources(pack);
  framework::ConnectServices();
  host->SetDataFolder(std::filesystem::path(PackPath(argv[0])).parent_path().string());
  AsyncHelper::Init();
  LocalisationController::Init();
  Zelvora::Init();
  BuildDiorama(engine.GetScene());
  host->Run(engine);

  if (clock && clock->frames > 0) {
    const RenderStats& s = renderer->Stats();
    std::printf(
        "frames %d, mean frame %.2f ms, draw calls %d (shadow %d, interface %d), "
        "drawn %d, culled %d, static batches %d, triangles %zu, multisampled %s\n",
        clock->frames, clock->total / clock->frames * 1000.0, s.drawCalls, s.shadowDrawCalls,
        s.uiDrawCalls, s.drawnRenderers, s.culledRenderers, s.staticBatches, s.triangles,
        host->Multisampled() ? "yes" : "no");
  }
  return 0;
}
