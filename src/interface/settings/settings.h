#pragma once

#include <memory>
#include <string>

#include "platform/core/callbacks.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// The player's settings, kept in the preference store between runs. Each setting loads its value
/// once, writes it back on every change and then tells its watchers. A stored value of the wrong
/// type, or one the setting cannot hold, reads as the setting's default.
class Settings final : public Component {
 public:
  template <class T>
  class Setting {
   public:
    virtual ~Setting() = default;
    Callbacks<> onChange;

    const T& Value() const { return _value; }
    /// Writing the current value does nothing; any other is stored and then announced.
    void SetValue(const T& value) {
      if (value == _value) return;
      _value = value;
      UpdateStoredValue();
      onChange.Invoke();
    }
    const std::string& Key() const { return _key; }
    /// Reads the store again (after the store changed under it).
    void Reload() { _value = GetInitialValue(_default); }

   protected:
    Setting(std::string key, T def) : _key(std::move(key)), _default(def) {}
    virtual T GetInitialValue(T def) const = 0;
    virtual void UpdateStoredValue() const = 0;

    std::string _key;
    T _default;
    T _value{};
  };

  class SettingBool final : public Setting<bool> {
   public:
    SettingBool(std::string key, bool def);

   protected:
    bool GetInitialValue(bool def) const override;
    void UpdateStoredValue() const override;
  };

  /// An int with a range: a stored value outside [min, max] reads as the default.
  class SettingInt final : public Setting<int> {
   public:
    SettingInt(std::string key, int def, int min, int max);

   protected:
    int GetInitialValue(int def) const override;
    void UpdateStoredValue() const override;

   private:
    int _min, _max;
  };

  /// A float that must be finite and above zero.
  class SettingFloat final : public Setting<float> {
   public:
    SettingFloat(std::string key, float def);

   protected:
    float GetInitialValue(float def) const override;
    void UpdateStoredValue() const override;
  };

  static constexpr float ReferenceZoom = 40;

  static SettingBool& ConfirmationSkip();
  static SettingBool& FPSOn();
  /// An index into the interface scales.
  static SettingInt& Scale();
  static SettingBool& ShadowsOn();
  static SettingFloat& Zoom();
  static float ZoomRatio() { return ReferenceZoom / Zoom().Value(); }
  static float EffectiveScale();

  /// Makes the kept "Settings" object once per process.
  static void Init();
  /// Reads every setting from the store again; for a store that was replaced.
  static void ReloadAll();

  /// Starts a scan in a scene other than the title scene while none has finished in the game.
  void MaybeDoPerformanceScan();

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

  static void Describe(Type<Settings>& type);

 private:
  void Scan();

  static inline Settings* _instance = nullptr;
  Disposable _sceneLoaded;
  DisposableBag _scans;
};

}  // namespace tamsel
