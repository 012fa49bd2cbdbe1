#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace tamsel::testing {

/// The header fields a test WAV is made from.
struct WavSpec {
  uint16_t format = 1;  // 1 integer PCM, 3 float, 0xFFFE extensible
  uint16_t channels = 1;
  uint32_t rate = 8000;
  uint16_t bits = 16;
  uint16_t subFormat = 1;  // for extensible
};

inline void PutLe(std::vector<uint8_t>& out, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline void PutTag(std::vector<uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

/// A WAV file of `data` as it would be on disk, with `extra` chunks placed before the data.
inline std::vector<uint8_t> WavBytes(const WavSpec& wav, const std::vector<uint8_t>& data,
                                     const std::vector<uint8_t>& extra = {}) {
  std::vector<uint8_t> fmt;
  PutLe(fmt, wav.format, 2);
  PutLe(fmt, wav.channels, 2);
  PutLe(fmt, wav.rate, 4);
  PutLe(fmt, wav.rate * wav.channels * wav.bits / 8, 4);
  PutLe(fmt, wav.channels * wav.bits / 8, 2);
  PutLe(fmt, wav.bits, 2);
  if (wav.format == 0xFFFE) {
    PutLe(fmt, 22, 2);
    PutLe(fmt, wav.bits, 2);
    PutLe(fmt, 0, 4);
    PutLe(fmt, wav.subFormat, 2);
    fmt.resize(fmt.size() + 14);  // the rest of the sub-format's identifier
  }
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  PutLe(out, 0, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, static_cast<uint32_t>(fmt.size()), 4);
  out.insert(out.end(), fmt.begin(), fmt.end());
  out.insert(out.end(), extra.begin(), extra.end());
  PutTag(out, "data");
  PutLe(out, static_cast<uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  uint32_t riffSize = static_cast<uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(riffSize >> (8 * i));
  return out;
}

/// A mono 16-bit square wave of `seconds` at `peak` of full scale.
inline std::shared_ptr<const AudioClip> Tone(double seconds, int rate = 8000, float peak = 1.0f) {
  std::vector<uint8_t> data;
  auto frames = static_cast<int>(std::lround(seconds * rate));
  auto level = static_cast<int16_t>(std::lround(peak * 32767));
  for (int i = 0; i < frames; ++i) {
    PutLe(data, static_cast<uint16_t>((i / 8) % 2 ? level : -level), 2);
  }
  return AudioClip::FromWav("tone.wav", WavBytes({.rate = static_cast<uint32_t>(rate)}, data));
}

/// A committed Ogg file beside these tests.
inline std::vector<uint8_t> OggFile(const std::string& name) {
  auto path = std::filesystem::path(TAMSEL_TESTS_DIR) / "platform/audio/clips" / name;
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tamsel::testing
