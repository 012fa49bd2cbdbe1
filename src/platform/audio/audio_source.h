#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/component.h"

namespace tamsel {

template <class T>
class Type;

class AudioClip;
template <class T>
class Type;

/// Plays a clip. Its own voice plays one sound at a time and `Play` restarts it; `PlayOneShot` adds
/// sounds that overlap it and each other. Settings changed while playing are heard at once. Sound
/// stops when the component is disabled or destroyed. It needs the engine's `Audio` system.
class AudioSource final : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;  // 0 to 1
  float pitch = 1;   // playback speed, kept between 1/64 and 8
  bool loop = false;
  bool playOnEnable = false;
  /// 0 is the most needed; the voice cap drops higher numbers first.
  int priority = 128;

  /// Plays `clip` from the start, or from `SetTime`'s place if one was set while stopped. Does
  /// nothing without a clip or while the component is not active and enabled.
  void Play();
  /// Silences its own voice and its one-shots.
  void Stop();
  /// Whether its own voice or any of its one-shots is still sounding.
  bool IsPlaying() const;
  /// Where its own voice is in the clip, in seconds.
  double GetTime() const;
  void SetTime(double seconds);
  /// Plays `oneShot` once over whatever else this source plays, at `volumeScale` of its volume.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

  void Enabled() override;
  void Disabled() override;

  /// Data names the clip as an asset: `!AudioSource {clip: sounds/hit, volume: 0.6}`.
  static void Describe(Type<AudioSource>& type);

 private:
  uint64_t _voice = 0;
  double _startAt = 0;
};

}  // namespace tamsel
