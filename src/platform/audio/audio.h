#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/al_output.h"
#include "platform/scene/engine.h"
#include "platform/scene/ref.h"

namespace tamsel {

class AudioClip;
class AudioSource;

/// The mixer: every sounding voice, the cap on how many there may be, the master volume and the
/// headroom that keeps a crowd of sounds from clipping or burying the music. It owns the sound
/// device when there is one; without one (the headless host, a machine with no sound) voices are
/// timed by the clock, so whether a sound is playing reads the same either way.
class Audio final : public EngineSystem {
 public:
  enum class Output { None, Device };
  static constexpr int DefaultMaxVoices = 24;
  /// How fast the headroom gives back gain once a crowd of sounds thins out.
  static constexpr float ReleaseSeconds = 0.5f;

  explicit Audio(Output output = Output::Device);
  ~Audio() override;
  /// The engine's mixer; throws when none was added.
  static Audio& Get();
  static bool Exists();

  bool HasDevice() const { return _output != nullptr; }

  /// When a new voice would pass the cap, the least needed one goes: the highest priority number,
  /// then one-shots before sources' own voices, then the quietest, then the oldest. That may be
  /// the new voice, which then does not start.
  void SetMaxVoices(int count);
  int MaxVoices() const { return _maxVoices; }
  void SetMasterVolume(float volume);
  float MasterVolume() const { return _masterVolume; }
  /// The combined level (the root of the summed squares of each voice's gain times its clip's
  /// peak) that the mix is kept within. Streamed clips, the music, keep their level; the short
  /// sounds are turned down together to fit in the room the music leaves, so that a crowd of them
  /// neither clips nor drowns it.
  void SetHeadroom(float level) { _headroom = level; }
  float Headroom() const { return _headroom; }
  /// The gain short sounds get now: master volume times what the headroom allows. Streamed clips
  /// get the master volume alone.
  float MixGain() const { return _masterVolume * _limit; }
  int VoiceCount() const { return static_cast<int>(_voices.size()); }

  // For AudioSource. A voice id is never 0; 0 means no voice.
  uint64_t Start(AudioSource& owner, const std::shared_ptr<const AudioClip>& clip, float scale,
                 bool oneShot, double from);
  void StopVoice(uint64_t id);
  /// Stops every voice of `owner`, its one-shots too.
  void StopAll(const AudioSource& owner);
  bool IsVoicePlaying(uint64_t id) const { return Find(id) != nullptr; }
  bool IsSounding(const AudioSource& owner) const;
  double VoiceTime(uint64_t id) const;
  void SeekVoice(uint64_t id, double seconds);

  /// Moves every voice on by the frame, drops those that ended and sets the mix's gain. Runs late
  /// in the frame so that sounds started anywhere before are on the device in the same frame.
  void Draw() override;

 private:
  struct Voice {
    uint64_t id = 0;
    Ref<AudioSource> owner;
    std::shared_ptr<const AudioClip> clip;
    float scale = 1;
    bool oneShot = false;
    int priority = 0;
    VoiceSettings settings;
    double position = 0;
    // Started during a frame before its update: that frame's time passed before the voice began.
    bool fresh = false;
    std::unique_ptr<AlVoice> out;
  };

  const Voice* Find(uint64_t id) const;
  Voice* Find(uint64_t id);
  VoiceSettings SettingsFor(const AudioSource& owner, float scale, bool oneShot) const;
  /// What the device plays: the voice's settings, a short sound's gain times the limit.
  VoiceSettings Heard(const Voice& voice) const;
  /// Whether `a` is less needed than `b`.
  static bool LessNeeded(const Voice& a, const Voice& b);
  void MakeRoom(size_t keep);
  void UpdateLimit(float seconds);

  std::unique_ptr<AlOutput> _output;
  std::vector<Voice> _voices;  // in starting order
  uint64_t _nextId = 1;
  int _maxVoices = DefaultMaxVoices;
  float _masterVolume = 1;
  float _headroom = 1.0f;
  float _limit = 1;
  uint64_t _updatedFrame = 0;  // the frame whose update ran last
};

}  // namespace tamsel
