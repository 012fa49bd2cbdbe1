#pragma once

#include <memory>
#include <string>

#include "platform/assets/pack_assets.h"
#include "platform/data/pack.h"
#include "platform/data/resources.h"
#include "platform/host/input.h"
#include "platform/register_types.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace tamsel::testing {

/// The test scene, from its own pack, on the headless host with every headless system.
class MeadowTest : public EngineTest {
 protected:
  MeadowTest() : EngineTest(true) {}
  ~MeadowTest() override {
    _resources.reset();
    _assets.reset();
  }

  /// Builds the scene for a screen of `screen` pixels and lets a few frames settle it.
  void Load(Vec2 screen = Vec2(1280, 720)) {
    host().screenSize = screen;
    platform::RegisterTypes();
    std::string error;
    std::shared_ptr<const Pack> pack = Pack::Open(TAMSEL_TEST_SCENE_PACK, error);
    ASSERT_TRUE(pack) << error;
    _assets = std::make_unique<PackAssets>(pack);
    _resources = std::make_unique<Resources>(pack);
    _resources->BuildScene("meadow");
    Step(3);
  }

  Object& At(const std::string& path) {
    Object* object = scene().Find(path);
    if (!object) throw KeyNotFoundError("the test scene has no " + path);
    return *object;
  }
  UiRect Bounds(const std::string& path) {
    return At(path).GetComponent<RectTransform>()->WorldBounds();
  }
  static Vec2 Centre(const UiRect& r) { return r.min + r.size * 0.5f; }

  /// A press and a release a frame apart, as a quick tap.
  void Click(Vec2 p) {
    Input::Queue({InputEvent::Kind::PointerMove, Name(), p});
    Input::Queue({InputEvent::Kind::ButtonDown, Name("Fire1"), p});
    Step();
    Input::Queue({InputEvent::Kind::ButtonUp, Name("Fire1"), p});
    Step();
  }
  /// Presses at `from`, moves to `to` over several frames and lets go.
  void Drag(Vec2 from, Vec2 to) {
    Input::Queue({InputEvent::Kind::PointerMove, Name(), from});
    Input::Queue({InputEvent::Kind::ButtonDown, Name("Fire1"), from});
    Step();
    for (int i = 1; i <= 6; ++i) {
      Input::Queue({InputEvent::Kind::PointerMove, Name(), from + (to - from) * (i / 6.0f)});
      Step();
    }
    Input::Queue({InputEvent::Kind::ButtonUp, Name("Fire1"), to});
    Step();
  }

  static constexpr const char* List = "Interface/Armoury/View/Content";

 private:
  std::unique_ptr<PackAssets> _assets;
  std::unique_ptr<Resources> _resources;
};

}  // namespace tamsel::testing
