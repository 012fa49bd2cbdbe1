#pragma once

#include <cstdint>
#include <memory>

namespace tamsel {

class AudioClip;

/// What a voice sounds like at the moment; re-sent whenever its source changes.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
};

/// One clip sounding on the device. Short clips play from a buffer shared by every voice of the
/// clip; streamed ones decode into a small queue of buffers that `Update` keeps topped up.
class AlVoice {
 public:
  struct State;
  explicit AlVoice(std::unique_ptr<State> state);
  ~AlVoice();  // silences it and gives back its device resources
  AlVoice(const AlVoice&) = delete;
  AlVoice& operator=(const AlVoice&) = delete;

  void Apply(const VoiceSettings& settings);
  /// Feeds the stream and reads where the device is. Returns false once the clip has played out;
  /// otherwise `position` gets the place in the clip in seconds.
  bool Update(double& position);
  void Seek(double seconds);

 private:
  std::unique_ptr<State> _state;
};

/// The sound device and its context: OpenAL on the desktop and, through the same calls, in the
/// browser. Voices must be gone before it is.
class AlOutput {
 public:
  /// None when no device opens; the game then runs silently.
  static std::unique_ptr<AlOutput> Open();
  ~AlOutput();
  AlOutput(const AlOutput&) = delete;
  AlOutput& operator=(const AlOutput&) = delete;

  /// The gain of the whole mix.
  void SetMixGain(float gain);
  /// Starts `clip` at `from` seconds; none when the device has no source left for it.
  std::unique_ptr<AlVoice> Start(const std::shared_ptr<const AudioClip>& clip, double from,
                                 const VoiceSettings& settings);
  /// Frees the buffers of clips that nothing holds any more.
  void ReleaseUnusedBuffers();

  /// Only `Open` can make the device.
  struct Device;
  explicit AlOutput(std::unique_ptr<Device> device);

 private:
  std::unique_ptr<Device> _device;
};

}  // namespace tamsel
