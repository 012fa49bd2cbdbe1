#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "services/localisation/localisation_controller.h"
#include "support/engine_fixture.h"

namespace tamsel::testing {

/// An engine whose data folder is a fresh temporary folder that the test writes language files in.
class LocalisationTest : public EngineTest {
 protected:
  LocalisationTest() {
    folder = std::filesystem::temp_directory_path() /
             ("tamsel-languages-" + std::to_string(::getpid()) + "-" + std::to_string(++_count));
    std::filesystem::create_directories(folder);
    host().SetDataFolder(folder.string());
  }
  ~LocalisationTest() override { std::filesystem::remove_all(folder); }

  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path, std::ios::binary) << text;
  }

  /// A controller as the template makes it, with `set` run on it before its hooks; it loads in
  /// the next frame.
  template <class Set>
  LocalisationController& Controller(Set&& set) {
    Object& object = scene().CreateObject("LocalisationController");
    scene().BeginBuild();
    auto& controller = object.AddComponent<LocalisationController>();
    set(controller);
    scene().EndBuild();
    return controller;
  }
  /// A controller that loads "english.json" as it is written.
  LocalisationController& LoadedFrom(const std::string& english) {
    Write("english.json", english);
    auto& controller =
        Controller([](LocalisationController& c) { c.defaultLocalisationPath = "english.json"; });
    Step();
    return controller;
  }

  std::filesystem::path folder;

 private:
  static inline int _count = 0;
};

}  // namespace tamsel::testing
