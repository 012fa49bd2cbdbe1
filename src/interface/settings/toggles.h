#pragma once

#include <string>

#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

/// A menu button that changes one setting when tapped and names its state in its label. The label
/// is refreshed when its watches start, when the language file has loaded and at every change of
/// the setting, and only while the language file is loaded.
class SettingToggle : public Component {
 public:
  Ref<Text> text;

  /// What a tap does to the setting.
  virtual void Tap() = 0;
  void Refresh();

  void Created() override;
  void Destroyed() override;

  static void Describe(Type<SettingToggle>& type);

 protected:
  /// The label's key for the setting's current value.
  virtual std::string Key() const = 0;
  /// Starts watching the language file and the setting.
  void Watch();

  DisposableBag _watches;

 private:
  Disposable _click;
};

/// Skips or asks for confirmations; watched while enabled.
class ConfirmationToggle final : public SettingToggle {
 public:
  void Tap() override;
  void Enabled() override { Watch(); }
  void Disabled() override { _watches.Dispose(); }
  static void Describe(Type<ConfirmationToggle>& type) { type.Base<SettingToggle>(); }

 protected:
  std::string Key() const override;
};

/// Shows or hides the frame-rate counter; watched for its whole life.
class FPSToggle final : public SettingToggle {
 public:
  void Tap() override;
  void FirstFrame() override { Watch(); }
  static void Describe(Type<FPSToggle>& type) { type.Base<SettingToggle>(); }

 protected:
  std::string Key() const override;
};

/// Switches shadows; watched for its whole life.
class ShadowsToggle final : public SettingToggle {
 public:
  void Tap() override;
  void FirstFrame() override { Watch(); }
  static void Describe(Type<ShadowsToggle>& type) { type.Base<SettingToggle>(); }

 protected:
  std::string Key() const override;
};

/// Steps through the interface scales; watched while enabled.
class ScaleToggle final : public SettingToggle {
 public:
  void Tap() override;
  void Enabled() override { Watch(); }
  void Disabled() override { _watches.Dispose(); }
  static void Describe(Type<ScaleToggle>& type) { type.Base<SettingToggle>(); }

 protected:
  std::string Key() const override;
};

/// The frame rate, smoothed, while the "fpsOn" setting is on; its object is shown only then.
class FPS final : public Component {
 public:
  static constexpr float SmoothFactor = 0.1f;
  Ref<Text> _text;

  void SetActive();

  void FirstFrame() override;
  void Frame() override;
  void Destroyed() override { _watch.Dispose(); }

  static void Describe(Type<FPS>& type);

 private:
  float _smoothDeltaTime = 1.0f / 60;
  Disposable _watch;
};

/// A frame-rate counter for scenes without the settings: always on, in whole frames a second.
class FPSStandalone final : public Component {
 public:
  static constexpr float SmoothFactor = 0.1f;
  Ref<Text> _text;

  void FirstFrame() override;
  void Frame() override;

  static void Describe(Type<FPSStandalone>& type);

 private:
  float _smoothDeltaTime = 1.0f / 60;
};

}  // namespace tamsel
