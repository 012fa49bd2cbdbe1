#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/wav_reader.h"

namespace tamsel {

/// A sound ready to play: 16-bit PCM, mono or stereo, at any rate. Short clips hold their samples
/// decoded; long ones (music) keep their Ogg bytes and are decoded a chunk at a time while they
/// play, so loading or starting them costs next to nothing. An Ogg clip is only checked to start
/// as Vorbis when it is loaded, and read when it is first asked about, so that the game's many
/// sounds cost nothing before they play; a fault further in is reported then. Clips are shared
/// and never change.
class AudioClip {
 public:
  static constexpr const char* AssetKindName = "audio";
  /// How a clip from Ogg bytes is held.
  enum class Decode { Auto, Whole, Stream };
  /// With `Decode::Auto`, Ogg clips longer than this many seconds are streamed.
  static constexpr double StreamAbove = 10.0;

  /// WAV or Ogg Vorbis, told apart by their first bytes. `name` is for reports and errors, which
  /// are `ArgumentError`s that start with it.
  static std::shared_ptr<const AudioClip> Load(std::string name, std::vector<uint8_t> bytes,
                                               Decode decode = Decode::Auto);
  static std::shared_ptr<const AudioClip> FromWav(std::string name, std::span<const uint8_t> bytes);
  static std::shared_ptr<const AudioClip> FromOgg(std::string name, std::vector<uint8_t> bytes,
                                                  Decode decode = Decode::Auto);
  static std::shared_ptr<const AudioClip> FromPcm(std::string name, Pcm pcm);

  const std::string& Name() const { return _name; }
  int Channels() const { return Read()._channels; }
  int SampleRate() const { return Read()._sampleRate; }
  /// Length in frames (one sample per channel).
  int64_t Frames() const { return Read()._frames; }
  /// Length in seconds.
  double Length() const {
    const AudioClip& clip = Read();
    return clip._sampleRate > 0 ? static_cast<double>(clip._frames) / clip._sampleRate : 0;
  }

  bool Streamed() const { return !Read()._encoded.empty(); }
  /// Interleaved samples; empty for a streamed clip.
  const std::vector<int16_t>& Samples() const { return Read()._samples; }
  /// The Ogg bytes of a streamed clip, for its decoders.
  std::span<const uint8_t> Encoded() const { return Read()._encoded; }
  /// The loudest sample as a fraction of full scale; 1 for a streamed clip, which is not scanned.
  float Peak() const { return Read()._peak; }

  /// Only the factories above make clips.
  struct Private {
    explicit Private() = default;
  };
  explicit AudioClip(Private) {}

 private:
  /// The clip with its Ogg bytes read, as they are the first time it is asked about.
  const AudioClip& Read() const {
    if (!_unread.empty()) ReadOgg();
    return *this;
  }
  void ReadOgg() const;
  void SetPcm(Pcm pcm) const;

  std::string _name;
  // Filled when the clip is read; until then an Ogg clip holds its bytes in `_unread`.
  mutable int _channels = 0;
  mutable int _sampleRate = 0;
  mutable int64_t _frames = 0;
  mutable std::vector<int16_t> _samples;
  mutable std::vector<uint8_t> _encoded;
  mutable float _peak = 1;
  mutable std::vector<uint8_t> _unread;
  Decode _decode = Decode::Auto;
};

}  // namespace tamsel
