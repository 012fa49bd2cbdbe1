#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

class AudioSource;
template <class T>
class Type;

/// Registers every active audio source on its object and below with the `SoundController` while
/// it is enabled, and keeps the registry in step as its object's children come and go.
class SoundLibrary final : public Component {
 public:
  /// Reads the sources below again and registers or deregisters the difference.
  void UpdateSounds();

  void Enabled() override;
  void ChildrenChanged() override;
  void Disabled() override;

  static void Describe(Type<SoundLibrary>& type) {}

 private:
  struct Registered {
    Ref<AudioSource> sound;
    std::string name;  // what it was registered under, for when it is gone
  };
  std::vector<Registered> _sounds;  // in hierarchy order
};

/// Gives an interface button its press and release sounds ("mouseDown", "mouseUp").
class ButtonSounds final : public Component {
 public:
  void PointerDown(PointerEvent& event) override;
  void PointerUp(PointerEvent& event) override;

  static void Describe(Type<ButtonSounds>& type) {}
};

}  // namespace tamsel
