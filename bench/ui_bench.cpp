/*
 * Measures the cost of a UI frame on a headless engine in three cases: nothing changes, the
 * content scrolls, or one label changes colour. Each benchmark builds its own Panel, whose
 * constructor sets up the scene and runs a first frame, so the initial layout stays out of the
 * timed loop. The loops then edit the panel through its content and labels pointers and call
 * Frame, and two of the benchmarks report figures read from the UiSystem.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "platform/core/error.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/input.h"
#include "platform/render/textures.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace tamsel {
namespace {

/// An inventory panel: a scrolling grid of 200 tiles, each a framed icon with a label.
struct Panel {
  // Members are built in this order and torn down in reverse: ui is bound to a system inside
  // engine, so engine has to stay above it, and host outlives the engine.
  HeadlessHost host;
  Engine engine;
  UiSystem& ui = engine.AddSystem<UiSystem>();
  RectTransform* content = nullptr;
  std::vector<Text*> labels;

  Panel() {
    host.screenSize = Vec2(1280, 720);
    std::ifstream in("/usr/share/fonts/opentype/cabin/Cabin-Regular.otf", std::ios::binary);
    // Reads the whole file into memory. If it could not be opened, the iterators meet at once and
    // Load is given an empty vector.
    auto font = Font::Load(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    uint32_t atlas = Textures::Create(16, 16, std::vector<uint8_t>(16 * 16 * 4, 255));
    Scene& scene = engine.GetScene();
    Object& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>().referenceResolution = Vec2(1280, 720);
    auto box = [&](Object& parent, Vec2 at, Vec2 size) -> RectTransform& {
      Object& object = scene.CreateObject("w", &parent);
      auto& rect = object.AddComponent<RectTransform>();
      rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0);
      rect.anchoredPosition = at, rect.sizeDelta = size;
      return rect;
    };
    RectTransform& view = box(root, Vec2(20), Vec2(900, 600));
    view.GetObject().AddComponent<Image>().sprite = RoundedPanelSprite();
    view.GetObject().AddComponent<Mask>();
    content = &box(view.GetObject(), Vec2(0), Vec2(900, 0));
    content->anchorMin = content->anchorMax = content->pivot = Vec2(0, 1);
    auto& grid = content->GetObject().AddComponent<GridLayoutGroup>();
    // A width of 900 has room for ten cells in a row: 10 * 80 + 9 * 8 = 872, and an eleventh would
    // need 960. At ten a row, 200 tiles come to 20 * 96 + 19 * 8 = 2072 in height, well over the
    // view's 600.
    grid.cellSize = Vec2(80, 96), grid.spacing = Vec2(8);
    view.GetObject().AddComponent<ScrollRect>().content = content;
    for (int i = 0; i < 200; ++i) {
      RectTransform& tile = box(content->GetObject(), Vec2(0), Vec2(0));
      auto& frame = tile.GetObject().AddComponent<Image>();
      frame.sprite = RoundedPanelSprite(), frame.type = Image::Type::Sliced;
      box(tile.GetObject(), Vec2(10, 30), Vec2(60))
          .GetObject()
          .AddComponent<Image>()
          .sprite.texture = atlas;
      Text& text = box(tile.GetObject(), Vec2(4, 2), Vec2(72, 20)).GetObject().AddComponent<Text>();
      text.font = font, text.fontSize = 16, text.text = "Item " + std::to_string(i);
      labels.push_back(&text);
    }
    engine.Frame(1.0f / 60);
  }
};

void BM_UiFrameNothingChanged(benchmark::State& state) {
  Panel panel;
  for (auto _ : state) panel.engine.Frame(1.0f / 60);
  state.counters["batches"] = static_cast<double>(panel.ui.DrawData().batches.size());
}
BENCHMARK(BM_UiFrameNothingChanged);

void BM_UiFrameScrolled(benchmark::State& state) {
  Panel panel;
  float y = 0;
  for (auto _ : state) {
    panel.content->anchoredPosition.y = (y += 1);
    panel.engine.Frame(1.0f / 60);
  }
  // Rectangles placed a frame: scrolling moves the list without measuring it again.
  state.counters["rects"] = static_cast<double>(panel.ui.GetStats().rectsPlaced) /
                            static_cast<double>(state.iterations());
  state.counters["layouts"] =
      static_cast<double>(panel.ui.GetStats().layouts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiFrameScrolled);

void BM_UiFrameOneLabelRecoloured(benchmark::State& state) {
  Panel panel;
  int i = 0;
  for (auto _ : state) {
    // Alternates between 1 and 0, so from the second iteration on the colour differs from that of
    // the frame before.
    panel.labels[0]->color.x = static_cast<float>(++i % 2);
    panel.engine.Frame(1.0f / 60);
  }
}
BENCHMARK(BM_UiFrameOneLabelRecoloured);

}  // namespace
}  // namespace tamsel
