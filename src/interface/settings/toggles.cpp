/*
 * Connects the settings to the menu: toggles that change a setting and label themselves from it,
 * and two counters that show a smoothed frame rate. A tap only calls SetValue; the setting's
 * onChange then leads back to Refresh, which looks up the text for the key of the new value. The
 * same path therefore updates a label when the setting is changed from elsewhere.
 */
#include "interface/settings/toggles.h"

#include <cmath>

#include "game/controller/tamsel_game_controller.h"
#include "interface/settings/settings.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

const char* OnOff(bool on) { return on ? "On" : "Off"; }

}  // namespace

void SettingToggle::Created() {
  // A text assigned beforehand wins; the search among the children is the fallback.
  if (!text) text = Ref<Text>(GetObject().GetComponentInChildren<Text>());
  if (auto* button = GetObject().GetComponent<Button>())
    _click = button->onClick.Add([this] { Tap(); });
}

// The callbacks hold a bare this pointer, so they have to be gone before the toggle is.
void SettingToggle::Destroyed() {
  _watches.Dispose();
  _click.Dispose();
}

void SettingToggle::Refresh() {
  if (text && LocalisationController::Loaded()) text->text = LC::Do(Key());
}

void SettingToggle::Watch() {
  // Toggles that watch while enabled come here at every enabling; dropping the old watches first
  // keeps one change from refreshing the label several times.
  _watches.Dispose();
  _watches.Add(LocalisationController::onLoaded.Add([this] { Refresh(); }));
  // Every setting announces through the same kind of list; one watch of each is enough.
  _watches.Add(Settings::ConfirmationSkip().onChange.Add([this] { Refresh(); }));
  _watches.Add(Settings::FPSOn().onChange.Add([this] { Refresh(); }));
  _watches.Add(Settings::ShadowsOn().onChange.Add([this] { Refresh(); }));
  _watches.Add(Settings::Scale().onChange.Add([this] { Refresh(); }));
  Refresh();
}

void SettingToggle::Describe(Type<SettingToggle>& type) {
  type.Field("text", &SettingToggle::text).Method("Tap", &SettingToggle::Tap);
}

void ConfirmationToggle::Tap() {
  Settings::ConfirmationSkip().SetValue(!Settings::ConfirmationSkip().Value());
}
// The key names what happens to confirmations: "menu_confirmation_skip" when they are skipped,
// "menu_confirmation_on" when they are asked for.
std::string ConfirmationToggle::Key() const {
  return std::string("menu_confirmation_") + (Settings::ConfirmationSkip().Value() ? "skip" : "on");
}

void FPSToggle::Tap() { Settings::FPSOn().SetValue(!Settings::FPSOn().Value()); }
std::string FPSToggle::Key() const {
  return std::string("menu_fps") + OnOff(Settings::FPSOn().Value());
}

void ShadowsToggle::Tap() { Settings::ShadowsOn().SetValue(!Settings::ShadowsOn().Value()); }
std::string ShadowsToggle::Key() const {
  return std::string("menu_shadows") + OnOff(Settings::ShadowsOn().Value());
}

// Wraps round at the end of the list: with four scales, index 3 goes to (3 + 1) % 4 = 0.
void ScaleToggle::Tap() {
  int count = static_cast<int>(TamselGameController::UIScales().size());
  Settings::Scale().SetValue((Settings::Scale().Value() + 1) % count);
}
std::string ScaleToggle::Key() const {
  return "menu_scale" + std::to_string(Settings::Scale().Value());
}

// The watch is kept until the component is destroyed, not just while it is enabled: switching the
// setting off deactivates this object, and only the watch can bring it back.
void FPS::FirstFrame() {
  if (!_text) _text = Ref<Text>(GetObject().GetComponent<Text>());
  _smoothDeltaTime = Time::UnscaledDelta();
  SetActive();
  _watch = Settings::FPSOn().onChange.Add([this] { SetActive(); });
}

void FPS::SetActive() { GetObject().SetActive(Settings::FPSOn().Value()); }

// Each frame moves the average a tenth of the way to the newest frame time. From 0.020 s, a frame
// of 0.030 s gives 0.021 s, so the display goes from 50 to about 47.6. Unscaled time keeps the
// reading independent of the game's speed.
void FPS::Frame() {
  _smoothDeltaTime += (Time::UnscaledDelta() - _smoothDeltaTime) * SmoothFactor;
  if (_text && _smoothDeltaTime > 0 && LocalisationController::Loaded())
    _text->text = CF::Do("fps", 1 / _smoothDeltaTime);
}

void FPS::Describe(Type<FPS>& type) { type.Field("_text", &FPS::_text); }

void FPSStandalone::FirstFrame() {
  if (!_text) _text = Ref<Text>(GetObject().GetComponent<Text>());
  _smoothDeltaTime = Time::UnscaledDelta();
}

void FPSStandalone::Frame() {
  _smoothDeltaTime += (Time::UnscaledDelta() - _smoothDeltaTime) * SmoothFactor;
  // The cast cuts the fraction off: 0.0168 s is about 59.5 frames a second and shows as 59.
  if (_text && _smoothDeltaTime > 0)
    _text->text = std::to_string(static_cast<int>(1 / _smoothDeltaTime));
}

void FPSStandalone::Describe(Type<FPSStandalone>& type) {
  type.Field("_text", &FPSStandalone::_text);
}

}  // namespace tamsel
