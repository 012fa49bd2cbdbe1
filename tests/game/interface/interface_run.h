#pragma once

// A small game run for the interface's tests: the game root with its controller, the Patron, a
// screen canvas whose inner panel holds the monster labels, a main camera over the field and a
// preference store in memory.

#include <memory>
#include <string>

#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "interface/settings/settings.h"
#include "platform/data/template.h"
#include "platform/host/preferences.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/game_fixture.h"

namespace tamsel::testing {
// Each test file has its own copy: two interface fixtures share the name.
namespace {

class InterfaceRun : public GameTest {
 protected:
  InterfaceRun() { UseFreshPreferences(); }

  /// Forgets every stored preference and reads the settings again.
  static void UseFreshPreferences() {
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    Settings::ReloadAll();
  }

  /// The run, left open for the test to add to before `scene().EndBuild()`.
  void BeginRun() {
    scene().BeginBuild();
    root = &scene().CreateObject("Game");
    root->tag = Name("GameController");
    root->AddComponent<HMBehaviour>();
    controller = &root->AddComponent<TamselGameController>();
    controller->startingGold = 100;
    controller->startingPatronLife = 20;
    controller->maxPopulation = 8;
    controller->floatingTextPrefab = TemplateRef{Name("interface/floating_text")};
    Object& patron = scene().CreateObject("Patron", root);
    patron.AddComponent<HMBehaviour>();
    patron.AddComponent<Patron>();

    Object& camera = scene().CreateObject("Camera");
    camera.tag = Name("MainCamera");
    camera.transform.SetPosition(Vec3(0, 10, -10));
    camera.transform.SetEulerAngles(Vec3(45, 0, 0));
    camera.AddComponent<Camera>();

    Object& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>().referenceResolution = host().screenSize;
    hudInner = &scene().CreateObject("MonsterHUDInner", &canvas);
    auto& inner = hudInner->AddComponent<RectTransform>();
    inner.anchorMin = Vec2(0);
    inner.anchorMax = Vec2(1);
    inner.sizeDelta = Vec2(0);
    controller->monsterHUDInner = Ref<Object>(hudInner);
  }

  void BuildRun() {
    BeginRun();
    scene().EndBuild();
    Step();
  }

  /// A unit at `position` whose member publishes an above-head anchor 2 units up.
  MemberPtr AddUnit(const std::string& name, Vec3 position) {
    Object& unit = scene().CreateObject(name);
    unit.transform.SetPosition(position);
    auto& host = unit.AddComponent<HMBehaviour>();
    Object& head = scene().CreateObject("Head", &unit);
    head.transform.SetLocalPosition(Vec3(0, 2, 0));
    host.SetUpMember();
    OSetMeta::Do(host.hm_Unsafe, Name("anchorAboveHead"), Any(Ref<Object>(&head)));
    return host.hm_Unsafe;
  }

  Object* root = nullptr;
  Object* hudInner = nullptr;
  TamselGameController* controller = nullptr;
};

}  // namespace
}  // namespace tamsel::testing
