/*
 * Turns WAV, Ogg Vorbis or raw PCM input into shared clips and puts off Ogg decoding until a clip
 * is first queried. WAV and PCM pass their checks and reach SetPcm at once. Ogg bytes wait in
 * `_unread` after a look at their first page; ReadOgg then either decodes them whole, also through
 * SetPcm, or keeps them encoded for streaming. The query methods are const, so the fields filled
 * this late are mutable.
 */
#include "platform/audio/audio_clip.h"

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>

#include "platform/audio/vorbis_decoder.h"
#include "platform/core/error.h"

namespace tamsel {
namespace {

bool StartsWith(std::span<const uint8_t> bytes, const char* tag) {
  size_t size = std::strlen(tag);
  return bytes.size() >= size && std::memcmp(bytes.data(), tag, size) == 0;
}

// Whether the bytes start with an Ogg page that carries a Vorbis identification header: all that
// is checked of an Ogg clip before it is first read.
bool StartsAsVorbis(std::span<const uint8_t> bytes) {
  constexpr size_t PageHeader = 27;  // up to the count of segments that follows
  if (bytes.size() < PageHeader || !StartsWith(bytes, "OggS")) return false;
  // The last header byte counts the segments, and a table of one byte per segment follows, so with
  // 1 segment the packet starts at 27 + 1 = 28.
  size_t packet = PageHeader + bytes[PageHeader - 1];
  return bytes.size() >= packet + 7 && bytes[packet] == 1 &&
         std::memcmp(bytes.data() + packet + 1, "vorbis", 6) == 0;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string name, std::vector<uint8_t> bytes,
                                                 Decode decode) {
  if (StartsWith(bytes, "RIFF")) return FromWav(std::move(name), bytes);
  if (StartsWith(bytes, "OggS")) return FromOgg(std::move(name), std::move(bytes), decode);
  throw ArgumentError(fmt::format("{}: neither WAV nor Ogg Vorbis", name));
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name,
                                                    std::span<const uint8_t> bytes) {
  // The name is used for errors here, so it may only be moved on the next line.
  Pcm pcm = ReadWav(bytes, name);
  return FromPcm(std::move(name), std::move(pcm));
}

std::shared_ptr<const AudioClip> AudioClip::FromOgg(std::string name, std::vector<uint8_t> bytes,
                                                    Decode decode) {
  if (!StartsAsVorbis(bytes)) throw ArgumentError(fmt::format("{}: not Ogg Vorbis", name));
  auto clip = std::make_shared<AudioClip>(Private{});
  clip->_name = std::move(name);
  clip->_unread = std::move(bytes);
  clip->_decode = decode;
  return clip;
}

void AudioClip::ReadOgg() const {
  std::vector<uint8_t> bytes = std::move(_unread);
  // The defaults of 0 channels and 0 frames then stand, and later queries do not throw again.
  _unread.clear();  // read once: a clip that fails to read stays silent
  VorbisStream stream(bytes, _name);
  double length = static_cast<double>(stream.Frames()) / stream.SampleRate();
  // In Auto, 441000 frames at 44100 Hz are exactly 10 seconds and are decoded whole; one frame
  // more is streamed.
  bool streamed = _decode == Decode::Stream || (_decode == Decode::Auto && length > StreamAbove);
  if (!streamed) {
    Pcm pcm{stream.Channels(), stream.SampleRate(), {}};
    pcm.samples.resize(static_cast<size_t>(stream.Frames()) * stream.Channels());
    int got = stream.Read(pcm.samples.data(), static_cast<int>(stream.Frames()));
    // Decoding can end before the stated length; cutting the unfilled tail keeps the frame count
    // true.
    pcm.samples.resize(static_cast<size_t>(got) * stream.Channels());
    SetPcm(std::move(pcm));
    return;
  }
  _channels = stream.Channels();
  _sampleRate = stream.SampleRate();
  _frames = stream.Frames();
  // Moving a vector hands over its buffer without relocating it, so the pointer `stream` holds
  // stays valid until it closes. Non-empty `_encoded` is what marks the clip as streamed.
  _encoded = std::move(bytes);
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm(std::string name, Pcm pcm) {
  // SetPcm divides by the channel count, so a zero has to be turned away first.
  if (pcm.channels != 1 && pcm.channels != 2) {
    throw ArgumentError(
        fmt::format("{}: {} channels; only mono and stereo play", name, pcm.channels));
  }
  if (pcm.sampleRate <= 0)
    throw ArgumentError(fmt::format("{}: sample rate {}", name, pcm.sampleRate));
  auto clip = std::make_shared<AudioClip>(Private{});
  clip->_name = std::move(name);
  clip->SetPcm(std::move(pcm));
  return clip;
}

void AudioClip::SetPcm(Pcm pcm) const {
  _channels = pcm.channels;
  _sampleRate = pcm.sampleRate;
  _frames = static_cast<int64_t>(pcm.samples.size() / pcm.channels);
  // Drops a trailing partial frame: 5 stereo samples make 2 frames and keep 4 samples.
  pcm.samples.resize(static_cast<size_t>(_frames) * pcm.channels);
  int peak = 0;
  // Widened to int because the magnitude of -32768 does not fit 16 bits; that sample gives a peak
  // of exactly 1.
  for (int16_t sample : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  _peak = static_cast<float>(peak) / 32768.0f;
  _samples = std::move(pcm.samples);
}

}  // namespace tamsel
