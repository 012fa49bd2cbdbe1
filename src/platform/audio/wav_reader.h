#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tamsel {

/// Interleaved 16-bit sound, one or two channels.
struct Pcm {
  int channels = 0;
  int sampleRate = 0;
  std::vector<int16_t> samples;
};

/// Reads a RIFF WAV file: integer PCM of 8, 16, 24 or 32 bits or 32-bit float, mono or stereo,
/// brought to 16 bits. Throws `ArgumentError` naming `where` for anything else.
Pcm ReadWav(std::span<const uint8_t> bytes, std::string_view where);

}  // namespace tamsel
