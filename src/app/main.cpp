#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "diorama.h"
#include "platform/animation/animation_system.h"
#include "platform/data/register_types.h"
#include "platform/data/resources.h"
#include "platform/host/desktop/desktop_host.h"
#include "platform/host/input.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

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

}  // namespace

int main(int argc, char** argv) {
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
  engine.AddSystem<AnimationSystem>();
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
  BuildDiorama(engine.GetScene());
  // The pack beside the program (or at TAMSEL_PACK) brings the models that data describes.
  platform::RegisterTypes();
  std::string packPath = std::getenv("TAMSEL_PACK") ? std::getenv("TAMSEL_PACK") : "";
  if (packPath.empty() && argc > 0) {
    std::string self = argv[0];
    size_t slash = self.find_last_of('/');
    packPath =
        (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + "tamsel.pack";
  }
  std::string packError;
  std::unique_ptr<Resources> resources;
  if (auto pack = Pack::Open(packPath, packError)) {
    resources = std::make_unique<Resources>(pack);
    BuildAnimatedFigures(engine.GetScene());
  } else {
    std::fprintf(stderr, "tamsel: no animated figures: %s\n", packError.c_str());
  }
  host->Run(engine);

  if (clock && clock->frames > 0) {
    const RenderStats& s = renderer->Stats();
    std::printf(
        "frames %d, mean frame %.2f ms, draw calls %d (shadow %d, interface %d), "
        "drawn %d, culled %d, static batches %d, triangles %zu, particles %d in %d draws, "
        "multisampled %s\n",
        clock->frames, clock->total / clock->frames * 1000.0, s.drawCalls, s.shadowDrawCalls,
        s.uiDrawCalls, s.drawnRenderers, s.culledRenderers, s.staticBatches, s.triangles,
        s.particles, s.particleDrawCalls, host->Multisampled() ? "yes" : "no");
  }
  return 0;
}
