/*
 * Walks the chunks of a RIFF file, notes the format and the extent of the sample data, then
 * converts each sample to 16 bits. Checks on format, channels and rate wait until the walk ends,
 * so the two chunks may come in either order. The helpers Le and SampleAt do no bounds checks and
 * rely on ReadWav for them.
 */
#include "platform/audio/wav_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/error.h"

namespace tamsel {
namespace {

constexpr uint16_t FormatPcm = 1, FormatFloat = 3, FormatExtensible = 0xFFFE;

// Reads up to 4 bytes, lowest first: 44 AC 00 00 in hex gives 0xAC44, or 44100.
uint32_t Le(std::span<const uint8_t> bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

bool Tag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
  return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

int16_t SampleAt(std::span<const uint8_t> data, size_t at, uint16_t format, int bits) {
  if (format == FormatFloat) {
    uint32_t raw = Le(data, at, 4);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    // Clamping does not remove a NaN, and rounding one gives no defined result, so non-finite
    // values become silence.
    if (!std::isfinite(value)) value = 0;
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
  }
  switch (bits) {
    case 8:
      // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      return static_cast<int16_t>((static_cast<int>(data[at]) - 128) * 256);
    case 16:
      return static_cast<int16_t>(Le(data, at, 2));
    // Wider samples keep their top 16 bits.
    case 24:
      return static_cast<int16_t>(Le(data, at + 1, 2));
    default:
      return static_cast<int16_t>(Le(data, at + 2, 2));
  }
}

}  // namespace

Pcm ReadWav(std::span<const uint8_t> bytes, std::string_view where) {
  auto fail = [&](const std::string& why) {
    return ArgumentError(fmt::format("{}: {}", where, why));
  };
  if (!Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) throw fail("not a WAV file");

  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  std::span<const uint8_t> data;
  bool haveFormat = false, haveData = false;
  // Chunks start after the 12-byte RIFF header. Requiring 8 readable bytes also keeps
  // `bytes.size() - body` from going below zero.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    size_t size = Le(bytes, at + 4, 4);
    size_t body = at + 8;
    // A writer that could not seek back leaves the size open; the chunk then runs to the end.
    size = std::min(size, bytes.size() - body);
    if (Tag(bytes, at, "fmt ") && size >= 16) {
      format = static_cast<uint16_t>(Le(bytes, body, 2));
      channels = static_cast<uint16_t>(Le(bytes, body + 2, 2));
      rate = Le(bytes, body + 4, 4);
      bits = static_cast<uint16_t>(Le(bytes, body + 14, 2));
      // The extensible form keeps the actual format code at offset 24 of the chunk, so 26 bytes
      // must be present.
      if (format == FormatExtensible && size >= 26)
        format = static_cast<uint16_t>(Le(bytes, body + 24, 2));
      haveFormat = true;
    } else if (Tag(bytes, at, "data")) {
      data = bytes.subspan(body, size);
      haveData = true;
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  if (!haveFormat) throw fail("WAV without a format chunk");
  if (!haveData) throw fail("WAV without a data chunk");
  // These limits also keep `width` above zero and leave 32-bit integers as the one case for
  // SampleAt's default branch.
  bool integer = format == FormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  bool real = format == FormatFloat && bits == 32;
  if (!integer && !real)
    throw fail(fmt::format("WAV of format {} with {}-bit samples is not supported", format, bits));
  if (channels != 1 && channels != 2)
    throw fail(fmt::format("WAV with {} channels; only mono and stereo play", channels));
  if (rate == 0) throw fail("WAV with a sample rate of 0");

  Pcm pcm;
  pcm.channels = channels;
  pcm.sampleRate = static_cast<int>(rate);
  size_t width = bits / 8;
  // With 10 bytes of 16-bit stereo, 10 / 4 gives 2 frames, so 4 samples are read and 2 bytes are
  // left out.
  size_t count = data.size() / (width * channels) * channels;  // whole frames only
  pcm.samples.resize(count);
  for (size_t i = 0; i < count; ++i) pcm.samples[i] = SampleAt(data, i * width, format, bits);
  return pcm;
}

}  // namespace tamsel
