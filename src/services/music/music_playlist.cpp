/*
 * Collects the audio sources under an object into a playlist and keeps it registered with
 * `MusicController` while it is enabled.
 */
#include "services/music/music_playlist.h"

#include "platform/audio/audio_source.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "services/music/music_controller.h"
#include "services/platform/platform_specific.h"

namespace tamsel {

void MusicPlaylist::UpdateTracks() {
  tracks.clear();
  for (AudioSource* track : GetObject().GetComponentsInChildren<AudioSource>()) {
    tracks.emplace_back(track);
  }
}

std::string MusicPlaylist::PlaylistName() const {
  return Helpers::StandardName(GetObject().GetName());
}

// The tracks must be read by now, which `Created` does, because registering a playlist with
// `autoStart` set plays it at once.
void MusicPlaylist::Enabled() { MusicController::RegisterPlaylist(*this); }

void MusicPlaylist::Disabled() { MusicController::DeregisterPlaylist(*this); }

void MusicPlaylist::Describe(Type<MusicPlaylist>& type) {
  type.Field("autoStart", &MusicPlaylist::autoStart).Field("shuffle", &MusicPlaylist::shuffle);
}

}  // namespace tamsel
