/*
 * Checks that WAV and Ogg bytes decode to the right 16-bit samples, channel count, rate and
 * length, and that broken input is refused with a useful message. The WAV input is built in memory
 * from a WavSpec, so a case can set one header field wrong; the Ogg input is read from files kept
 * with the tests. Streamed decoding is judged against a whole decode of the same bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_bytes.h"
#include "platform/audio/vorbis_decoder.h"
#include "platform/core/error.h"

namespace tamsel {
namespace {

using testing::OggFile;
using testing::PutLe;
using testing::PutTag;
using testing::WavBytes;
using testing::WavSpec;

// Takes ints so that hex, decimal and character literals can share one list; each value keeps only
// its low eight bits.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  return std::vector<uint8_t>(values.begin(), values.end());
}

TEST(AudioClipWav, EveryStoredFormatComesOutAs16Bits) {
  struct Case {
    const char* what;
    WavSpec wav;
    std::vector<uint8_t> data;
    std::vector<int16_t> samples;
  };
  // Multi-byte values are little-endian, so the 24-bit bytes AA 34 12 are 0x1234AA and keep
  // 0x1234. An 8-bit sample is centred on 128: 0xFF gives (255 - 128) * 256. The floats are 0.5,
  // -1 and 2; scaled by 32767 the first rounds up to 16384, and the last is clamped to 32767.
  const Case cases[] = {
      {"8-bit is unsigned", {.bits = 8}, Bytes({0x80, 0xFF, 0x00}), {0, 127 * 256, -32768}},
      {"16-bit", {.bits = 16}, Bytes({0x34, 0x12, 0x00, 0x80}), {0x1234, -32768}},
      {"24-bit keeps its top bits",
       {.bits = 24},
       Bytes({0xAA, 0x34, 0x12, 0xAA, 0xFF, 0xFF}),
       {0x1234, -1}},
      {"32-bit keeps its top bits", {.bits = 32}, Bytes({0, 0, 0x34, 0x12}), {0x1234}},
      {"float, clamped",
       {.format = 3, .bits = 32},
       Bytes({0, 0, 0, 0x3F, 0, 0, 0x80, 0xBF, 0, 0, 0x00, 0x40}),
       {16384, -32767, 32767}},
      {"extensible names its format inside",
       {.format = 0xFFFE, .bits = 16, .subFormat = 1},
       Bytes({0x01, 0x00}),
       {1}},
      {"stereo frames interleave",
       {.channels = 2, .bits = 16},
       Bytes({1, 0, 2, 0, 3, 0, 4, 0}),
       {1, 2, 3, 4}},
      {"a trailing half frame is dropped",
       {.channels = 2, .bits = 16},
       Bytes({1, 0, 2, 0, 3, 0}),
       {1, 2}},
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::FromWav("x.wav", WavBytes(c.wav, c.data));
    EXPECT_EQ(clip->Samples(), c.samples) << c.what;
    EXPECT_EQ(clip->Channels(), c.wav.channels) << c.what;
    EXPECT_EQ(clip->Frames(), static_cast<int64_t>(c.samples.size()) / c.wav.channels) << c.what;
  }
}

TEST(AudioClipWav, SkipsOtherChunksWithTheirPaddingAndGivesItsLength) {
  std::vector<uint8_t> list;
  PutTag(list, "LIST");
  // The size counts the three letters but not the pad byte after them. A reader that skipped only
  // three bytes would look for the next tag one byte early and miss the data chunk.
  PutLe(list, 3, 4);
  list.insert(list.end(), {'a', 'b', 'c', 0});  // odd size, padded
  std::vector<uint8_t> data(16000 * 2);         // a second of silence at 16 kHz
  auto clip = AudioClip::FromWav("x.wav", WavBytes({.rate = 16000}, data, list));
  EXPECT_EQ(clip->SampleRate(), 16000);
  EXPECT_DOUBLE_EQ(clip->Length(), 1.0);
  EXPECT_FLOAT_EQ(clip->Peak(), 0);
}

TEST(AudioClipWav, ADataSizeLeftOpenRunsToTheEnd) {
  auto bytes = WavBytes({}, Bytes({1, 0, 2, 0}));
  // With four bytes of samples at the end, the four bytes before them are the data chunk's size.
  // Setting them to 0xFF claims far more than the file holds, yet both samples must still come
  // out.
  for (size_t i = bytes.size() - 8; i < bytes.size() - 4; ++i) bytes[i] = 0xFF;
  EXPECT_EQ(AudioClip::FromWav("x.wav", bytes)->Samples(), (std::vector<int16_t>{1, 2}));
}

TEST(AudioClipWav, RefusesWhatItCannotPlaySayingWhere) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char* says;
  };
  auto noData = WavBytes({}, {});
  // An empty data chunk is just its tag and size, so cutting eight bytes leaves a file that ends
  // after its format chunk.
  noData.resize(noData.size() - 8);
  const Case cases[] = {
      {Bytes({'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}), "not a WAV file"},
      {noData, "without a data chunk"},
      {WavBytes({.channels = 3}, Bytes({0, 0, 0, 0, 0, 0})), "3 channels"},
      {WavBytes({.format = 2, .bits = 4}, Bytes({0})), "format 2"},
      {WavBytes({.format = 3, .bits = 64}, Bytes({0})), "64-bit"},
      {WavBytes({.rate = 0}, Bytes({0, 0})), "sample rate of 0"},
  };
  for (const Case& c : cases) {
    try {
      AudioClip::FromWav("sounds/bad.wav", c.bytes);
      // Reached only if nothing was thrown. An exception of another type is not caught here and
      // fails the test too.
      ADD_FAILURE() << c.says;
    } catch (const ArgumentError& e) {
      EXPECT_NE(std::string(e.what()).find("sounds/bad.wav: "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // Load has to refuse bytes of neither format, and also bytes that begin with an Ogg page's tag
  // but stop right after it.
  EXPECT_THROW(AudioClip::Load("x", Bytes({1, 2, 3})), ArgumentError);
  EXPECT_THROW(AudioClip::Load("x", Bytes({'O', 'g', 'g', 'S', 0})), ArgumentError);
}

TEST(AudioClipOgg, DecodesMonoAndStereoWithTheirLength) {
  struct Case {
    const char* file;
    int channels, rate;
    double length;
  };
  for (const Case c :
       {Case{"tone_mono.ogg", 1, 22050, 0.5}, Case{"chord_stereo.ogg", 2, 11025, 3.0}}) {
    auto clip = AudioClip::Load(c.file, OggFile(c.file));
    EXPECT_FALSE(clip->Streamed()) << c.file;
    EXPECT_EQ(clip->Channels(), c.channels) << c.file;
    EXPECT_EQ(clip->SampleRate(), c.rate) << c.file;
    // The tolerance of a millisecond is about 22 frames at 22050 Hz and 11 at 11025 Hz.
    EXPECT_NEAR(clip->Length(), c.length, 1e-3) << c.file;
    EXPECT_EQ(static_cast<int64_t>(clip->Samples().size()), clip->Frames() * c.channels) << c.file;
    // Made at half of full scale.
    EXPECT_NEAR(clip->Peak(), 0.5f, 0.1f) << c.file;
  }
}

TEST(AudioClipOgg, AStreamedClipKnowsItsLengthAndDecodesInChunksAsTheWholeDoes) {
  auto bytes = OggFile("chord_stereo.ogg");
  auto whole = AudioClip::FromOgg("chord", bytes, AudioClip::Decode::Whole);
  auto streamed = AudioClip::FromOgg("chord", bytes, AudioClip::Decode::Stream);
  ASSERT_TRUE(streamed->Streamed());
  EXPECT_TRUE(streamed->Samples().empty());
  EXPECT_EQ(streamed->Frames(), whole->Frames());

  VorbisStream stream(streamed->Encoded(), "chord");
  // Read counts in frames while the buffer counts in samples, so a stereo chunk of 1000 frames
  // needs 2000 entries.
  std::vector<int16_t> chunked, chunk(1000 * 2);
  // The last read may fill only part of the chunk, so just got * 2 samples are appended; the rest
  // is left over from the read before.
  for (int got; (got = stream.Read(chunk.data(), 1000)) > 0;) {
    chunked.insert(chunked.end(), chunk.begin(), chunk.begin() + got * 2);
  }
  EXPECT_EQ(chunked, whole->Samples());

  // Back to the start, and to a place inside, the stream reads the same samples again.
  for (int64_t frame : {int64_t{0}, int64_t{20000}}) {
    // The stream has already run to its end here, so seeking must also revive it. Frame 20000
    // starts at sample 40000 of the whole decode, and the clip's three seconds, about 33075
    // frames, leave room for a full chunk after it.
    stream.Seek(frame);
    ASSERT_EQ(stream.Read(chunk.data(), 1000), 1000) << frame;
    EXPECT_TRUE(std::equal(chunk.begin(), chunk.end(), whole->Samples().begin() + frame * 2))
        << frame;
  }
}

}  // namespace
}  // namespace tamsel
