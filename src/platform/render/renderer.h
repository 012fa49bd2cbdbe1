#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/screenshot.h"
#include "platform/render/ui_draw.h"
#include "platform/scene/engine.h"

namespace tamsel {

/// How the scene is lit and shaded. Colours are in display space.
struct RenderSettings {
  bool shadows = true;  // a shadow map from the shadow light; blob shadows when off
  int shadowMapSize = 2048;
  float shadowDistance = 70;  // how far from the camera shadows reach
  Vec3 skyAmbient{0.42f, 0.47f, 0.58f};
  Vec3 groundAmbient{0.26f, 0.22f, 0.16f};
  bool fog = true;
  Vec3 fogColor{0.74f, 0.84f, 0.93f};
  float fogStart = 45, fogEnd = 160;
  float blobDarkness = 0.45f;
};

/// What the last frame cost.
struct RenderStats {
  int drawCalls = 0;  // every draw of the frame: shadows, scene, blobs and interface
  int shadowDrawCalls = 0;
  int uiDrawCalls = 0;
  int drawnRenderers = 0;
  int culledRenderers = 0;
  int staticBatches = 0;
  int particleDrawCalls = 0;
  int particles = 0;
  size_t triangles = 0;
};

/// Draws the frame: the main camera's view of every enabled mesh renderer, lit by the enabled
/// lights, then the interface on top. Make it while a GL context is current, and keep that
/// context until it is gone.
class Renderer final : public EngineSystem {
 public:
  Renderer();
  ~Renderer() override;

  RenderSettings settings;

  void Draw() override;
  const RenderStats& Stats() const { return _stats; }
  int DrawCalls() const { return _stats.drawCalls; }

  /// Where the interface's triangles come from each frame; none draws no interface.
  void SetUiSource(std::function<const UiDrawData*()> source) { _uiSource = std::move(source); }

  /// Saves the next frame drawn as a PNG.
  void RequestScreenshot(std::string path) { _screenshotPath = std::move(path); }
  /// The pixels of the frame just drawn, before the host shows it.
  FrameImage ReadBack() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
  RenderStats _stats;
  std::function<const UiDrawData*()> _uiSource;
  std::string _screenshotPath;
};

}  // namespace tamsel
