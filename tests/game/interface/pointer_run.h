#pragma once

#include <string>

#include "framework/hierarchy/hm_behaviour.h"
#include "game/controller/layers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "interface/camera/main_camera.h"
#include "interface/confirm/confirm_cancel_buttons.h"
#include "interface/input/ui_controller.h"
#include "interface/settings/settings.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/host/input.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "services/tween/tween.h"
#include "support/game_fixture.h"
#include "support/pointer.h"

namespace tamsel::testing {
// Each test file has its own copy: two interface fixtures share the name.
namespace {

/// A small game scene for the interface: the game root with its Patron, the input service, the
/// game camera over a flat placement ground, a canvas with the confirm/cancel pair, and a tween
/// runner. Preferences live in memory.
class PointerRunTest : public GameTest {
 protected:
  PointerRunTest() : pointer([this] { Step(); }) {
    host().screenSize = Vec2(1280, 720);
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    Settings::ReloadAll();
  }

  /// Builds the run; `setUp` may add to the scene before its first frame.
  void BuildRun(const std::function<void()>& setUp = {}) {
    scene().BeginBuild();
    Object& root = scene().CreateObject("Game");
    root.tag = Name("GameController");
    root.AddComponent<HMBehaviour>();
    controller = &root.AddComponent<TamselGameController>();
    controller->startingGold = 100;
    controller->startingPatronLife = 20;
    controller->maxPopulation = 10;
    controller->upgradeGoldRatio = 0.5f;
    Object& patron = scene().CreateObject("Patron", &root);
    patron.AddComponent<HMBehaviour>();
    patron.AddComponent<Patron>();
    scene().CreateObject("Tween").AddComponent<Tween>();

    Object& ground = scene().CreateObject("Ground");
    ground.SetLayer(GameLayers::GroundHeroPlacement);
    ground.transform.SetPosition(Vec3(0, -0.5f, 0));
    ground.AddComponent<BoxCollider>().size = Vec3(400, 1, 400);

    Object& canvasObject = scene().CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>().referenceResolution = Vec2(1280, 720);
    pair = &Instantiate(Resources::Template("interface/placement/confirm_cancel"), &canvasObject);
    controller->confirmCancelButtons = pair;

    cameraObject = &Instantiate(Resources::Template("interface/placement/camera"), nullptr);
    Instantiate(Resources::Template("interface/placement/input"), &root);
    if (setUp) setUp();
    scene().EndBuild();
    Step();
  }

  MainCamera& Cam() { return *cameraObject->GetComponent<MainCamera>(); }
  ConfirmCancelButtons& Pair() { return *pair->GetComponent<ConfirmCancelButtons>(); }
  Vec3 CameraAt() { return cameraObject->transform.Position(); }

  /// A widget on the canvas at a lower-left corner and size in pixels, on an engine layer.
  Object& Panel(const std::string& name, Vec2 at, Vec2 size, int layer) {
    Object& object = scene().CreateObject(name, scene().Find("Canvas"));
    object.SetLayer(layer);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0);
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    object.AddComponent<Image>();
    return object;
  }

  void Press(Vec2 at) { Input::Queue({InputEvent::Kind::ButtonDown, Name("Fire1"), at}); }
  void Release(Vec2 at) { Input::Queue({InputEvent::Kind::ButtonUp, Name("Fire1"), at}); }
  void Move(Vec2 at) { Input::Queue({InputEvent::Kind::PointerMove, Name(), at}); }

  TamselGameController* controller = nullptr;
  Object* pair = nullptr;
  Object* cameraObject = nullptr;
  Pointer pointer;
};

}  // namespace
}  // namespace tamsel::testing
