/*
 * Holds the player's settings in one lazily built set backed by the preference store, and decides
 * once, by measuring the frame rate, whether to switch shadows on. Readers go through the static
 * accessors and need no component. The component adds a reload when it is created, and a scan
 * after each scene load until one has finished in the game scene. The scan reports through the
 * same SetValue as a tap, so its result is stored and announced too.
 */
#include "interface/settings/settings.h"

#include <cmath>
#include <memory>

#include "game/controller/tamsel_game_controller.h"
#include "platform/host/preferences.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/schedule.h"
#include "platform/scene/time.h"

namespace tamsel {
namespace {

const char* const kHasScanned = "hasScanned";

struct All {
  Settings::SettingBool confirmationSkip{"confirmationSkip", false};
  Settings::SettingBool fpsOn{"fpsOn", false};
  // The highest index is taken from the scale list when the set is first built: four scales allow
  // 0 to 3. A stored index beyond a list that has since become shorter reads as 0.
  Settings::SettingInt scale{"uiScale", 0, 0,
                             static_cast<int>(TamselGameController::UIScales().size()) - 1};
  Settings::SettingBool shadowsOn{"shadowsOn", false};
  Settings::SettingFloat zoom{"cameraZoom", Settings::ReferenceZoom};
};

// Made at first use, so that readers work before the service exists (a test, a tool).
All& Get() {
  static All all;
  return all;
}

}  // namespace

// The first load has to happen here and not in the base constructor, where GetInitialValue is
// still pure virtual.
Settings::SettingBool::SettingBool(std::string key, bool def) : Setting(std::move(key), def) {
  Reload();
}
bool Settings::SettingBool::GetInitialValue(bool def) const {
  return Preferences::GetInt(_key, def ? 1 : 0) == 1;
}
void Settings::SettingBool::UpdateStoredValue() const { Preferences::SetInt(_key, _value ? 1 : 0); }

Settings::SettingInt::SettingInt(std::string key, int def, int min, int max)
    : Setting(std::move(key), def), _min(min), _max(max) {
  // Needs _min and _max, which the initialiser list has already set.
  Reload();
}
int Settings::SettingInt::GetInitialValue(int def) const {
  int stored = Preferences::GetInt(_key, def);
  return stored >= _min && stored <= _max ? stored : def;
}
void Settings::SettingInt::UpdateStoredValue() const { Preferences::SetInt(_key, _value); }

Settings::SettingFloat::SettingFloat(std::string key, float def) : Setting(std::move(key), def) {
  Reload();
}
// Zero, negative, infinite and NaN values give way to the default, which keeps the division in
// ZoomRatio meaningful: a stored 80 gives 40 / 80 = 0.5.
float Settings::SettingFloat::GetInitialValue(float def) const {
  float stored = Preferences::GetFloat(_key, def);
  return std::isfinite(stored) && stored > 0 ? stored : def;
}
void Settings::SettingFloat::UpdateStoredValue() const { Preferences::SetFloat(_key, _value); }

Settings::SettingBool& Settings::ConfirmationSkip() { return Get().confirmationSkip; }
Settings::SettingBool& Settings::FPSOn() { return Get().fpsOn; }
Settings::SettingInt& Settings::Scale() { return Get().scale; }
Settings::SettingBool& Settings::ShadowsOn() { return Get().shadowsOn; }
Settings::SettingFloat& Settings::Zoom() { return Get().zoom; }

// Indexes without a check of its own: the range test on loading and the wrap-around in
// ScaleToggle::Tap keep the index inside the list.
float Settings::EffectiveScale() {
  return TamselGameController::UIScales()[static_cast<size_t>(Scale().Value())];
}

void Settings::Init() {
  if (_instance) return;
  Object& object = Scene::Active().CreateObject("Settings");
  object.Keep();
  object.AddComponent<Settings>();
}

// Reload assigns the value directly, so watchers of onChange are not told about what changes here.
void Settings::ReloadAll() {
  All& all = Get();
  all.confirmationSkip.Reload();
  all.fpsOn.Reload();
  all.scale.Reload();
  all.shadowsOn.Reload();
  all.zoom.Reload();
}

// The first component to arrive becomes the instance; a later one removes its own object and
// leaves the instance as it was.
void Settings::Created() {
  if (_instance) {
    GetObject().Destroy();
    return;
  }
  _instance = this;
  ReloadAll();
}

// Covers the scene that is already there as well as those loaded later. A duplicate that Created
// turned away must not subscribe.
void Settings::Enabled() {
  if (_instance != this) return;
  _sceneLoaded =
      Scene::Active().onLoaded.Add([this](const std::string&) { MaybeDoPerformanceScan(); });
  MaybeDoPerformanceScan();
}

void Settings::Disabled() { _sceneLoaded.Dispose(); }

void Settings::Destroyed() {
  _scans.Dispose();
  if (_instance == this) _instance = nullptr;
}

void Settings::MaybeDoPerformanceScan() {
  if (Scene::Active().Name() == TamselGameController::MenuSceneName) return;
  if (Preferences::GetInt(kHasScanned, 0) != 0) return;
  Scan();
}

// Runs as a stepped task: wait, note the frame count, wait again, then judge. With a duration of
// 10, 450 frames drawn in between make 45 frames a second, and shadows go on if the threshold is
// below that.
void Settings::Scan() {
  TamselGameController* controller = TamselGameController::Instance();
  if (!controller) return;
  float startAfter = controller->performanceScanStartAfter;
  float duration = controller->performanceScanDuration;
  float threshold = controller->performanceScanShadowsOnThreshold;
  // The task's lambda captures by value and cannot change its copies, so the state that lasts from
  // step to step lives behind shared pointers.
  auto step = std::make_shared<int>(0);
  auto startFrame = std::make_shared<uint64_t>(0);
  // Real time throughout: a paused game still draws frames at its full rate.
  _scans.Add(Scheduler::Get().Start([=]() -> Wait {
    switch ((*step)++) {
      case 0:
        return Wait::RealSeconds(startAfter);
      case 1:
        *startFrame = Time::FrameCount();
        return Wait::RealSeconds(duration);
      default: {
        // Leaving the game scene makes the count useless. Ending without setting the flag lets a
        // later scene load try again.
        if (Scene::Active().Name() != TamselGameController::GameSceneName) return Wait::Done();
        double fps = static_cast<double>(Time::FrameCount() - *startFrame) / duration;
        if (fps > threshold) ShadowsOn().SetValue(true);
        Preferences::SetInt(kHasScanned, 1);
        return Wait::Done();
      }
    }
  }));
}

void Settings::Describe(Type<Settings>& type) { (void)type; }

}  // namespace tamsel
