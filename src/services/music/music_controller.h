#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/disposable.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

class MusicPlaylist;

/// Background music: knows every enabled playlist by its object's name and plays one at a time,
/// track after track, from the first again after the last, until it is stopped or another
/// playlist plays. A playlist that starts by itself takes over as it is enabled, so the music
/// follows what is loaded. When no track of the playlist can play at all, the music falls silent
/// until a playlist is played again.
///
/// A persistent service: `Init` makes it on a kept object before the first scene, with the
/// template "DefaultMusic" when the pack has one.
class MusicController final : public Component {
 public:
  static constexpr int ExecutionOrder = -1000;
  static Ref<MusicController> I;

  static void Init();
  /// The playlist being played, or null.
  static MusicPlaylist* ActivePlaylist();
  static void RegisterPlaylist(MusicPlaylist& playlist);
  /// Does nothing once the controller is gone, as at the end of the process.
  static void DeregisterPlaylist(MusicPlaylist& playlist);
  /// Throws `KeyNotFoundError` for a name that no enabled playlist has.
  static void PlayPlaylist(const std::string& name);
  static void PlayPlaylist(MusicPlaylist& playlist);
  static void Stop();

  void RegisterPlaylist_(MusicPlaylist& playlist);
  void DeregisterPlaylist_(MusicPlaylist& playlist);
  void PlayPlaylist_(MusicPlaylist& playlist);
  void Stop_();

  /// The track last started, or null; the order being played and where in it.
  AudioSource* Current() const { return _cur.Get(); }
  const std::vector<Ref<AudioSource>>& Tracks() const { return _tracks; }
  int TrackIndex() const { return _trackIndex; }
  bool Has(const std::string& name) const { return _playlists.Find(name) != nullptr; }

  void Enabled() override;
  void Disabled() override;

 private:
  /// Starts the next track that can play, trying each track once at most.
  bool StartNextTrack();

  OrderedMap<std::string, Ref<MusicPlaylist>> _playlists;
  Ref<MusicPlaylist> _activePlaylist;
  std::vector<Ref<AudioSource>> _tracks;
  int _trackIndex = -1;
  Ref<AudioSource> _cur;
  Disposable _playRoutine;
};

}  // namespace tamsel
