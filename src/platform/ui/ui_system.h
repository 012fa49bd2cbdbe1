#pragma once

#include <vector>

#include "platform/render/ui_draw.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_mesh.h"

namespace tamsel {

/// A widget under a screen point, as raycasts report it.
struct WidgetHit {
  Ref<Graphic> graphic;
  Ref<Object> object;
  int layer = 0;
};

/// Lays out every canvas and turns its widgets into `UiDrawData`, in the layout phase, but only for
/// a canvas in which something changed since the last frame: each frame it folds the relevant
/// fields of every widget into hashes and compares. A canvas in which only positions changed is
/// placed again without being measured. Add it once to the engine.
class UiSystem final : public EngineSystem {
 public:
  struct Stats {
    uint64_t layouts = 0;      // canvases laid out
    uint64_t placements = 0;   // canvases whose rectangles only moved, placed again
    uint64_t rectsPlaced = 0;  // rectangles placed by those layouts and placements
    uint64_t rebuilds = 0;     // canvases whose quads were made again
  };

  void Layout() override { Refresh(); }
  void Draw() override;

  /// Brings layout and quads up to date; does nothing when nothing changed. Raycasts call it first,
  /// so that widgets made earlier in the frame can be hit.
  void Refresh();
  /// The interface to draw over the scene, back to front.
  const UiDrawData& DrawData() const { return _drawData; }
  const Stats& GetStats() const { return _stats; }

  /// Every widget under `point` that takes the pointer, topmost first (higher canvases, then later
  /// siblings and children), within its clip rectangle.
  void Raycast(Vec2 point, std::vector<WidgetHit>& out);

  /// The system of the current engine, or null.
  static UiSystem* Find();

 private:
  struct Drawn {
    Ref<Graphic> graphic;
    Vec4 clip;
  };
  struct Fingerprint {
    uint64_t layout = 0, placement = 0, look = 0;
  };
  struct CanvasState {
    Ref<Canvas> canvas;
    Fingerprint seen;
    std::vector<Drawn> drawn;
    UiDrawData data;
  };
  void LayOut(Canvas& canvas, Vec2 screen);
  /// Whether placing again moved anything.
  bool PlaceAgain(Canvas& canvas);
  void Rebuild(CanvasState& state);
  Fingerprint Hash(const Canvas& canvas, Vec2 screen) const;

  std::vector<CanvasState> _states;
  UiDrawData _drawData;
  UiMesh _mesh;
  Stats _stats;
  bool _assemble = true;
};

}  // namespace tamsel
