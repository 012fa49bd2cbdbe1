#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_bytes.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

using testing::Tone;

/// Sources on the headless host: no device, voices timed by the clock. Frames are a tenth of a
/// second, so a clip of one second lasts ten of them.
class Sources : public testing::EngineTest {
 protected:
  Audio& audio = engine().AddSystem<Audio>(Audio::Output::None);

  AudioSource& Source(std::shared_ptr<const AudioClip> clip, const char* name = "sound") {
    auto& source = scene().CreateObject(name).AddComponent<AudioSource>();
    source.clip = std::move(clip);
    return source;
  }
  void Tenths(int count) { Step(count, 0.1f); }
};

TEST_F(Sources, PlayingLastsTheClipsLengthOverItsPitchOrForeverWhenLooping) {
  struct Case {
    double length;
    float pitch;
    bool loop;
    int framesPlaying;  // frames after which it still plays; -1 for always
  };
  const Case cases[] = {{1.0, 1, false, 9},
                        {0.05, 1, false, 0},
                        {1.0, 2, false, 4},
                        {1.0, 0.5f, false, 19},
                        {0.3, 1, true, -1}};
  for (const Case& c : cases) {
    AudioSource& source = Source(Tone(c.length));
    source.pitch = c.pitch;
    source.loop = c.loop;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    int frames = c.framesPlaying < 0 ? 30 : c.framesPlaying;
    Tenths(frames);
    EXPECT_TRUE(source.IsPlaying()) << c.length << " at " << c.pitch;
    if (c.framesPlaying >= 0) {
      Tenths(1);
      EXPECT_FALSE(source.IsPlaying()) << c.length << " at " << c.pitch;
    } else {
      EXPECT_NEAR(source.GetTime(), 0.0, 1e-6)
          << "thirty tenths wrap a looping 0.3 s clip to its start";
    }
    source.Stop();
  }
}

TEST_F(Sources, TimeFollowsPlaybackAndSeeks) {
  AudioSource& source = Source(Tone(2.0));
  source.SetTime(0.5);  // while stopped: where the next Play starts
  source.Play();
  EXPECT_DOUBLE_EQ(source.GetTime(), 0.5);
  Tenths(3);
  EXPECT_NEAR(source.GetTime(), 0.8, 1e-6);
  source.SetTime(1.8);
  Tenths(2);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();  // a start place is used once
  EXPECT_DOUBLE_EQ(source.GetTime(), 0.0);
}

TEST_F(Sources, PlayRestartsAndStopSilencesOneShotsToo) {
  AudioSource& source = Source(Tone(1.0));
  source.Play();
  Tenths(5);
  source.Play();
  EXPECT_DOUBLE_EQ(source.GetTime(), 0.0);
  EXPECT_EQ(audio.VoiceCount(), 1);

  source.PlayOneShot(Tone(0.3));
  source.PlayOneShot(Tone(0.3));
  EXPECT_EQ(audio.VoiceCount(), 3);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(audio.VoiceCount(), 0);

  // A one-shot alone keeps the source playing until it ends.
  source.PlayOneShot(Tone(0.3));
  Tenths(2);
  EXPECT_TRUE(source.IsPlaying());
  Tenths(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sources, NothingPlaysWithoutAClipOrWhileInactive) {
  AudioSource& empty = Source(nullptr);
  empty.Play();
  EXPECT_FALSE(empty.IsPlaying());

  AudioSource& hidden = Source(Tone(1.0));
  hidden.GetObject().SetActive(false);
  hidden.Play();
  hidden.PlayOneShot(Tone(1.0));
  EXPECT_FALSE(hidden.IsPlaying());
  EXPECT_EQ(audio.VoiceCount(), 0);
}

TEST_F(Sources, DisablingOrDestroyingStopsAndPlayOnEnableStarts) {
  AudioSource& source = Source(Tone(1.0));
  source.playOnEnable = true;
  source.GetObject().SetActive(false);
  source.GetObject().SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
  source.SetEnabled(true);
  source.PlayOneShot(Tone(1.0));
  Ref<AudioSource> ref = &source;

  source.GetObject().Destroy();
  Tenths(1);
  EXPECT_FALSE(ref.Alive());
  EXPECT_EQ(audio.VoiceCount(), 0);
  Tenths(20);  // nothing reaches for the gone source later
}

TEST_F(Sources, TheCapDropsTheLeastNeededVoice) {
  audio.SetMaxVoices(3);
  auto clip = Tone(5.0);
  AudioSource& music = Source(clip, "music");
  music.priority = 0;
  music.Play();
  AudioSource& hits = Source(clip, "hits");

  hits.PlayOneShot(clip, 1.0f);  // oldest loud
  hits.PlayOneShot(clip, 0.2f);  // quiet
  hits.PlayOneShot(clip, 1.0f);  // newest loud: the quiet one goes
  EXPECT_EQ(audio.VoiceCount(), 3);
  hits.PlayOneShot(clip, 0.1f);  // quieter than all: not started
  EXPECT_EQ(audio.VoiceCount(), 3);
  hits.PlayOneShot(clip, 1.0f);  // ties go against the oldest
  EXPECT_EQ(audio.VoiceCount(), 3);

  // A source's own voice outranks one-shots of the same priority; the music outranks both.
  AudioSource& step = Source(clip, "step");
  step.Play();
  EXPECT_TRUE(step.IsPlaying());
  EXPECT_TRUE(music.IsPlaying());
  AudioSource& other = Source(clip, "other");
  other.Play();
  EXPECT_TRUE(other.IsPlaying());
  EXPECT_TRUE(step.IsPlaying());  // the last one-shot went
  EXPECT_FALSE(hits.IsPlaying());

  audio.SetMaxVoices(1);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(audio.VoiceCount(), 1);
}

TEST_F(Sources, HeadroomTurnsACrowdDownAtOnceAndBackUpSlowly) {
  audio.SetHeadroom(1.0f);
  audio.SetMasterVolume(0.8f);
  std::vector<AudioSource*> crowd;
  auto clip = Tone(5.0);
  for (int i = 0; i < 16; ++i) crowd.push_back(&Source(clip));
  crowd[0]->Play();
  EXPECT_NEAR(audio.MixGain(), 0.8f, 1e-3f);
  for (AudioSource* source : crowd) source->Play();
  // Sixteen full-scale voices sum to a level of four.
  EXPECT_NEAR(audio.MixGain(), 0.8f / 4, 1e-3f);
  for (AudioSource* source : crowd) source->Stop();
  Tenths(1);
  EXPECT_NEAR(audio.MixGain(), 0.8f * (0.25f + 0.1f / Audio::ReleaseSeconds), 1e-3f);
  Tenths(10);
  EXPECT_NEAR(audio.MixGain(), 0.8f, 1e-3f);
}

TEST_F(Sources, AStreamedClipKeepsItsLevelAndTheCrowdFitsBesideIt) {
  audio.SetHeadroom(1.0f);
  auto chord =
      AudioClip::FromOgg("chord", testing::OggFile("chord_stereo.ogg"), AudioClip::Decode::Stream);
  AudioSource& music = Source(chord, "music");
  music.volume = 0.6f;  // a streamed clip counts at full scale: a level of 0.6 leaves 0.8
  music.Play();
  EXPECT_NEAR(audio.MixGain(), 1.0f, 1e-3f);
  auto clip = Tone(5.0);
  std::vector<AudioSource*> crowd;
  for (int i = 0; i < 16; ++i) crowd.push_back(&Source(clip));
  for (AudioSource* source : crowd) source->Play();
  EXPECT_NEAR(audio.MixGain(), 0.8f / 4, 1e-3f);
  for (AudioSource* source : crowd) source->Stop();
  Tenths(10);
  EXPECT_NEAR(audio.MixGain(), 1.0f, 1e-3f);
  EXPECT_TRUE(music.IsPlaying());

  // Music that fills the headroom by itself still leaves the crowd half of it.
  music.volume = 1;
  Tenths(1);
  for (AudioSource* source : crowd) source->Play();
  EXPECT_NEAR(audio.MixGain(), 0.5f / 4, 1e-3f);
}

TEST_F(Sources, VolumeChangedWhilePlayingCountsAtOnce) {
  audio.SetHeadroom(0.5f);
  AudioSource& source = Source(Tone(5.0));
  source.Play();
  EXPECT_NEAR(audio.MixGain(), 0.5f, 1e-3f);
  source.volume = 0.25f;
  Tenths(3);
  EXPECT_NEAR(audio.MixGain(), 1.0f, 1e-3f);
}

class WithoutAudio : public testing::EngineTest {};

TEST_F(WithoutAudio, PlayingNeedsTheSystemButAskingDoesNot) {
  auto& source = scene().CreateObject("sound").AddComponent<AudioSource>();
  source.clip = Tone(1.0);
  EXPECT_THROW(source.Play(), InvalidOperationError);
  EXPECT_FALSE(source.IsPlaying());
  source.Stop();
}

}  // namespace
}  // namespace tamsel
