#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/host/input.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/font.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace tamsel::testing {

/// An engine with the interface systems and a canvas of 1280x720 at scale 1.
class UiTest : public EngineTest {
 protected:
  UiTest() : ui(engine().AddSystem<UiSystem>()), events(engine().AddSystem<EventSystem>()) {
    host().screenSize = Vec2(1280, 720);
    canvasObject = &scene().CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
    canvas->referenceResolution = Vec2(1280, 720);
  }

  /// A widget with an image, placed by its lower-left corner and size inside a parent that it is
  /// anchored to at the lower-left.
  RectTransform& Box(Object& parent, const std::string& name, Vec2 at, Vec2 size,
                     bool image = true) {
    Object& object = scene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0);
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    if (image) object.AddComponent<Image>();
    return rect;
  }

  void Move(Vec2 p) { Input::Queue({InputEvent::Kind::PointerMove, Name(), p}); }
  void Press(Vec2 p) { Input::Queue({InputEvent::Kind::ButtonDown, Name("Fire1"), p}); }
  void Release(Vec2 p) { Input::Queue({InputEvent::Kind::ButtonUp, Name("Fire1"), p}); }
  void Wheel(Vec2 turns) { Input::Queue({InputEvent::Kind::Wheel, Name(), Vec2(0), turns}); }

  /// A font installed on the system, by file name.
  static std::shared_ptr<Font> SystemFont(const std::string& file) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator("/usr/share/fonts")) {
      if (entry.path().filename() != file) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      return Font::Load(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), file);
    }
    ADD_FAILURE() << "font not installed: " << file;
    return nullptr;
  }

  UiSystem& ui;
  EventSystem& events;
  Object* canvasObject;
  Canvas* canvas;
};

}  // namespace tamsel::testing
