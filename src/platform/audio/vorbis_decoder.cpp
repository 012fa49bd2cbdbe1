/*
 * Wraps an stb_vorbis decoder that reads from memory owned by the caller. The constructor opens it
 * and caches the stream's format and length; Read and Seek then move one shared position, and the
 * destructor closes the decoder.
 */
#include "platform/audio/vorbis_decoder.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/error.h"

// The decoder's implementation is compiled here and nowhere else; its own warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#ifdef __clang__
#pragma clang diagnostic ignored "-Wunknown-warning-option"
#endif
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wstrict-aliasing"
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wcast-function-type"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace tamsel {

VorbisStream::VorbisStream(std::span<const uint8_t> bytes, std::string_view where) {
  int error = 0;
  _vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
  if (!_vorbis)
    throw ArgumentError(fmt::format("{}: not Ogg Vorbis (decoder error {})", where, error));
  stb_vorbis_info info = stb_vorbis_get_info(_vorbis);
  // Read asks the decoder for this many channels, so its output and the caller's buffer agree on
  // at most two.
  _channels = std::min(info.channels, 2);
  _sampleRate = static_cast<int>(info.sample_rate);
  _frames = stb_vorbis_stream_length_in_samples(_vorbis);
  if (_channels < 1 || _sampleRate <= 0) {
    // The destructor does not run when a constructor throws, so the decoder has to be closed by
    // hand here.
    stb_vorbis_close(_vorbis);
    throw ArgumentError(fmt::format("{}: Ogg Vorbis with {} channels at {} Hz", where,
                                    info.channels, info.sample_rate));
  }
}

VorbisStream::~VorbisStream() { stb_vorbis_close(_vorbis); }

int VorbisStream::Read(int16_t* out, int frames) {
  int done = 0;
  // The decoder hands out at most one packet per call, so keep asking until full or at the end.
  while (done < frames) {
    // The decoder takes its room in samples but returns frames. With 100 stereo frames wanted and
    // 40 done, it writes at sample 80 and may fill 120 more.
    int got = stb_vorbis_get_samples_short_interleaved(_vorbis, _channels, out + done * _channels,
                                                       (frames - done) * _channels);
    if (got <= 0) break;
    done += got;
  }
  return done;
}

void VorbisStream::Seek(int64_t frame) {
  if (frame <= 0) {
    stb_vorbis_seek_start(_vorbis);
  } else {
    // Clamping to the length before the cast keeps a large 64-bit frame from wrapping to an
    // earlier position.
    stb_vorbis_seek(_vorbis, static_cast<unsigned int>(std::min(frame, _frames)));
  }
}

}  // namespace tamsel
