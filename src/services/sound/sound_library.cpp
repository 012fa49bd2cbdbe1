#include "services/sound/sound_library.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "services/sound/sound_controller.h"

namespace tamsel {

void SoundLibrary::Enabled() {
  _sounds.clear();
  UpdateSounds();
}

void SoundLibrary::ChildrenChanged() {
  if (IsActiveAndEnabled()) UpdateSounds();
}

void SoundLibrary::Disabled() {
  for (const Ref<AudioSource>& sound : _sounds) {
    if (sound) SoundController::DeregisterSound(*sound);
  }
}

void SoundLibrary::UpdateSounds() {
  std::vector<Ref<AudioSource>> previous = std::move(_sounds);
  _sounds.clear();
  for (AudioSource* sound : GetObject().GetComponentsInChildren<AudioSource>()) {
    _sounds.emplace_back(sound);
    auto kept = std::find(previous.begin(), previous.end(), Ref<AudioSource>(sound));
    if (kept != previous.end()) {
      previous.erase(kept);
    } else {
      SoundController::RegisterSound(*sound);
    }
  }
  for (const Ref<AudioSource>& gone : previous) {
    if (gone) SoundController::DeregisterSound(*gone);
  }
}

void ButtonSounds::PointerDown(PointerEvent&) { SoundController::Play("mouseDown"); }

void ButtonSounds::PointerUp(PointerEvent&) { SoundController::Play("mouseUp"); }

}  // namespace tamsel
