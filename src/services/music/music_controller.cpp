/*
 * Plays one playlist at a time out of a registry that playlists fill as they are enabled. The
 * static calls go through `I`, which `Enabled` sets, to the instance methods. Playing a playlist
 * stops the old one, copies the new one's tracks and starts a routine, which calls
 * `StartNextTrack` whenever the current source is no longer playing.
 */
#include "services/music/music_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/core/error.h"
#include "platform/data/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/schedule.h"
#include "services/music/music_playlist.h"
#include "services/platform/platform_specific.h"

namespace tamsel {

Ref<MusicController> MusicController::I;

void MusicController::Init() {
  Object& object = Scene::Active().CreateObject("MusicController");
  object.Keep();
  // This comes before the template, since a playlist registers through `I` as it is enabled and
  // `RegisterPlaylist` needs it set.
  object.AddComponent<MusicController>();
  if (Resources::Exists() && Resources::Active().Has("DefaultMusic")) {
    Instantiate(Resources::Template("DefaultMusic")).Keep();
  }
}

MusicPlaylist* MusicController::ActivePlaylist() { return I ? I->_activePlaylist.Get() : nullptr; }

void MusicController::RegisterPlaylist(MusicPlaylist& playlist) { I->RegisterPlaylist_(playlist); }

void MusicController::DeregisterPlaylist(MusicPlaylist& playlist) {
  MusicController* controller = I.Get();
  if (controller && !controller->GetObject().Destroying())
    controller->DeregisterPlaylist_(playlist);
}

void MusicController::PlayPlaylist(const std::string& name) {
  const Ref<MusicPlaylist>* playlist = I->_playlists.Find(name);
  if (!playlist) throw KeyNotFoundError("MusicController: no playlist \"" + name + "\"");
  I->PlayPlaylist_(**playlist);
}

void MusicController::PlayPlaylist(MusicPlaylist& playlist) { I->PlayPlaylist_(playlist); }

void MusicController::Stop() { I->Stop_(); }

void MusicController::Enabled() {
  I = this;
  _playlists.Clear();
}

// The routine captures `this`, so it has to end here.
void MusicController::Disabled() { _playRoutine.Dispose(); }

void MusicController::RegisterPlaylist_(MusicPlaylist& playlist) {
  _playlists.Set(playlist.PlaylistName(), Ref<MusicPlaylist>(playlist));
  if (playlist.autoStart) PlayPlaylist_(playlist);
}

void MusicController::DeregisterPlaylist_(MusicPlaylist& playlist) {
  if (_activePlaylist == &playlist) Stop_();
  _playlists.Erase(playlist.PlaylistName());
}

void MusicController::PlayPlaylist_(MusicPlaylist& playlist) {
  Stop_();
  _activePlaylist = &playlist;
  // One before the first track, as `StartNextTrack` advances before it plays.
  _trackIndex = -1;
  _tracks = playlist.shuffle ? Helpers::Shuffle_(playlist.tracks) : playlist.tracks;
  if (_cur) _cur->Stop();
  if (!StartNextTrack()) return;
  // Once a frame: when the track has ended, the next one starts in the same frame.
  _playRoutine = Scheduler::Get().Start([this]() {
    if (_cur && _cur->IsPlaying()) return Wait::NextFrame();
    return StartNextTrack() ? Wait::NextFrame() : Wait::Done();
  });
}

bool MusicController::StartNextTrack() {
  for (size_t tried = 0; tried < _tracks.size(); ++tried) {
    // With three tracks the index goes 0, 1, 2 and back to 0. An empty list never enters the loop,
    // so the modulo cannot divide by zero.
    _trackIndex = (_trackIndex + 1) % static_cast<int>(_tracks.size());
    _cur = _tracks[static_cast<size_t>(_trackIndex)];
    if (!_cur) continue;
    _cur->Play();
    if (_cur->IsPlaying()) return true;
  }
  // Nothing here can play: fall silent rather than try again every frame.
  return false;
}

void MusicController::Stop_() {
  // The routine goes first: left running, it would take the stopped source for an ended track and
  // start the next.
  _playRoutine.Dispose();
  if (_cur) _cur->Stop();
  _activePlaylist = nullptr;
}

}  // namespace tamsel
