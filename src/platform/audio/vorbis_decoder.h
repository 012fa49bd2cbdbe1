#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace tamsel {

/// A cursor over Ogg Vorbis bytes that decodes to interleaved 16-bit frames a chunk at a time, so a
/// long track is never decoded whole. The bytes must outlive the stream.
class VorbisStream {
 public:
  /// Throws `ArgumentError` naming `where` when the bytes are not Ogg Vorbis.
  VorbisStream(std::span<const uint8_t> bytes, std::string_view where);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  /// 1 or 2: a file with more channels is mixed down to two.
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  int64_t Frames() const { return _frames; }

  /// Decodes up to `frames` frames into `out` (room for `frames * Channels()` samples); returns how
  /// many it wrote, fewer only at the end, 0 once the end is reached.
  int Read(int16_t* out, int frames);
  /// Moves to `frame` (0 is the start); the next `Read` continues from there.
  void Seek(int64_t frame);

 private:
  stb_vorbis* _vorbis = nullptr;
  int _channels = 0;
  int _sampleRate = 0;
  int64_t _frames = 0;
};

}  // namespace tamsel
