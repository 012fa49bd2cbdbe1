/*
 * Mirrors the audio sources under an object into `SoundController`, remembering the name each was
 * registered under.
 */
#include "services/sound/sound_library.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "services/sound/sound_controller.h"

namespace tamsel {

void SoundLibrary::Enabled() {
  // `Disabled` takes the sounds out of the registry but leaves the entries here. If they stayed,
  // `UpdateSounds` would count them as registered and skip them.
  _sounds.clear();
  UpdateSounds();
}

void SoundLibrary::ChildrenChanged() {
  if (IsActiveAndEnabled()) UpdateSounds();
}

void SoundLibrary::Disabled() {
  for (const Registered& registered : _sounds) {
    SoundController::Forget(registered.name, registered.sound);
  }
}

void SoundLibrary::UpdateSounds() {
  std::vector<Registered> previous = std::move(_sounds);
  _sounds.clear();
  for (AudioSource* sound : GetObject().GetComponentsInChildren<AudioSource>()) {
    Ref<AudioSource> ref(sound);
    auto kept = std::find_if(previous.begin(), previous.end(), [&](const Registered& known) {
      return known.sound.Key() == ref.Key();
    });
    // With A and B before, and B and C now, B is carried over under the name it had, C is
    // registered, and A stays in `previous` to be forgotten below.
    if (kept != previous.end()) {
      _sounds.push_back(std::move(*kept));
      previous.erase(kept);
    } else {
      SoundController::RegisterSound(*sound);
      _sounds.push_back({ref, SoundController::GetName(*sound)});
    }
  }
  for (const Registered& gone : previous) SoundController::Forget(gone.name, gone.sound);
}

void ButtonSounds::PointerDown(PointerEvent&) { SoundController::Play("mouseDown"); }

void ButtonSounds::PointerUp(PointerEvent&) { SoundController::Play("mouseUp"); }

}  // namespace tamsel
