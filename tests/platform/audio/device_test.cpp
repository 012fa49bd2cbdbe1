#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_bytes.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

using Clock = std::chrono::steady_clock;

/// Sources on a real device, muted by its null driver unless the environment names another: the
/// device's clock then says when a sound has ended, and streamed clips go through their queue.
class OnDevice : public testing::EngineTest {
 protected:
  static Audio& AddAudio(Engine& engine) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    return engine.AddSystem<Audio>(Audio::Output::Device);
  }
  void SetUp() override {
    if (!audio.HasDevice()) GTEST_SKIP() << "no sound device";
  }

  AudioSource& Source(std::shared_ptr<const AudioClip> clip) {
    auto& source = scene().CreateObject("sound").AddComponent<AudioSource>();
    source.clip = std::move(clip);
    return source;
  }
  /// Runs frames in real time until `source` stops or `limit` seconds pass; returns the seconds.
  double PlayOut(const AudioSource& source, double limit, double* furthest = nullptr) {
    auto start = Clock::now();
    double seconds = 0;
    while (source.IsPlaying() && seconds < limit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Step(1, 0.01f);
      if (furthest) *furthest = std::max(*furthest, source.GetTime());
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return seconds;
  }

  Audio& audio = AddAudio(engine());
};

TEST_F(OnDevice, ASoundEndsWhenTheDeviceHasPlayedIt) {
  AudioSource& source = Source(testing::Tone(0.2, 22050));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  double seconds = PlayOut(source, 2.0);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_GT(seconds, 0.15);
  EXPECT_LT(seconds, 1.5);
}

TEST_F(OnDevice, AStreamedClipIsFedToItsEndOrRoundAgain) {
  auto clip =
      AudioClip::FromOgg("chord", testing::OggFile("chord_stereo.ogg"), AudioClip::Decode::Stream);
  AudioSource& source = Source(clip);
  source.pitch = 6;  // three seconds of sound in half a second
  source.Play();
  double furthest = 0;
  double seconds = PlayOut(source, 3.0, &furthest);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_GT(seconds, 0.4);
  EXPECT_LT(seconds, 2.5);
  EXPECT_GT(furthest, 2.0);

  source.loop = true;
  source.Play();
  PlayOut(source, 0.7);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_LT(source.GetTime(), clip->Length());
  source.SetTime(1.0);
  Step();
  EXPECT_GE(source.GetTime(), 1.0);
  source.GetObject().Destroy();
  Step();
  EXPECT_EQ(audio.VoiceCount(), 0);
}

/// A hit as effects are made: a burst of noise that dies away, peaking at `peak`.
std::shared_ptr<const AudioClip> Hit(double seconds, uint32_t seed, float peak) {
  Pcm pcm{1, 22050, {}};
  auto frames = static_cast<int>(seconds * pcm.sampleRate);
  for (int i = 0; i < frames; ++i) {
    seed = seed * 1664525u + 1013904223u;
    float noise = static_cast<float>(static_cast<int32_t>(seed)) / 2147483648.0f;
    float envelope = std::exp(-6.0f * static_cast<float>(i) / static_cast<float>(frames));
    pcm.samples.push_back(static_cast<int16_t>(noise * envelope * peak * 32767));
  }
  return AudioClip::FromPcm("hit", std::move(pcm));
}

// A staged fight for tools/record_mix: music under hits from forty sources, three starting every
// frame for three seconds. TAMSEL_HEADROOM overrides the mix's headroom.
TEST_F(OnDevice, DISABLED_ACrowdedFight) {
  if (const char* headroom = std::getenv("TAMSEL_HEADROOM")) audio.SetHeadroom(std::stof(headroom));
  AudioSource& music = Source(
      AudioClip::FromOgg("chord", testing::OggFile("chord_stereo.ogg"), AudioClip::Decode::Stream));
  music.loop = true;
  music.priority = 0;
  music.Play();
  std::vector<std::shared_ptr<const AudioClip>> hits = {Hit(0.25, 1, 0.9f), Hit(0.4, 2, 0.9f),
                                                        Hit(0.3, 3, 0.9f)};
  std::vector<AudioSource*> fighters;
  for (int i = 0; i < 40; ++i) fighters.push_back(&Source(nullptr));
  auto start = Clock::now();
  for (int frame = 0; std::chrono::duration<double>(Clock::now() - start).count() < 3.0; ++frame) {
    for (int k = 0; k < 3; ++k) {
      AudioSource& fighter = *fighters[(frame * 3 + k) % fighters.size()];
      fighter.pitch = 0.8f + 0.1f * static_cast<float>((frame + k) % 5);
      fighter.PlayOneShot(hits[(frame + k) % hits.size()], 1.0f);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    Step(1, 0.016f);
  }
  std::printf("voices at the end: %d, mix gain %.3f\n", audio.VoiceCount(), audio.MixGain());
}

}  // namespace
}  // namespace tamsel
