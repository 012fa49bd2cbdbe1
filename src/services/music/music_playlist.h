#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

class AudioSource;
template <class T>
class Type;

/// A playlist for the `MusicController`: its tracks are the active audio sources on its object
/// and below, in hierarchy order. Its name is its object's name.
class MusicPlaylist final : public Component {
 public:
  bool autoStart = false;  // takes over the music as it is enabled
  bool shuffle = false;    // a new random order each time it is played
  /// Set by the playlist itself from the sources below it.
  std::vector<Ref<AudioSource>> tracks;

  /// Reads the tracks again. A playlist already playing keeps the order it started with.
  void UpdateTracks();
  std::string PlaylistName() const;

  void Created() override { UpdateTracks(); }
  void Enabled() override;
  void ChildrenChanged() override { UpdateTracks(); }
  void Disabled() override;

  static void Describe(Type<MusicPlaylist>& type);
};

}  // namespace tamsel
