// A big fight on the real game scene, heard through the sound device: every hero type along the
// road, waves called in one after another and the run's music under it all. It runs only when
// asked for, in real time, so that tools/record_mix can take down the mix:
//
//   tools/record_mix /tmp/fight.wav build/sanitize/tests/tamsel_playthrough_tests
//       --gtest_also_run_disabled_tests --gtest_filter='CrowdedFight.*'   (on one line)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <thread>

#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/units/hero_base.h"
#include "game/units/hero_data.h"
#include "game/waves/spawner.h"
#include "game/waves/wave_controller.h"
#include "interface/settings/settings.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/data/template.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "services/music/music_controller.h"
#include "services/music/music_playlist.h"
#include "support/game_fixture.h"

namespace tamsel::testing {
namespace {

using Clock = std::chrono::steady_clock;

class CrowdedFight : public GameTest {
 protected:
  CrowdedFight() : GameTest(true) {
    host().screenSize = Vec2(1280, 720);
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    Settings::Init();
    Scene::Active().Load(TamselGameController::GameSceneName);
    Step(3);
  }

  /// Summons the tier as the placement does, without its price.
  static void Summon(const char* tier, Vec3 position) {
    Object& base = Instantiate(TamselGameController::Get().heroBasePrefab.Get(), position,
                               Quat(1, 0, 0, 0), &Patron::Instance()->GetObject());
    Instantiate(HeroDataRef{Name(tier)}.Get().Hero(), &base);
  }

  // The headless engine's own mixer stays silent; this one, added last, is the one sources use.
  Audio& device = engine().AddSystem<Audio>(Audio::Output::Device);
};

TEST_F(CrowdedFight, DISABLED_OnTheSoundDevice) {
  if (!device.HasDevice()) GTEST_SKIP() << "no sound device";
  ASSERT_TRUE(MusicController::ActivePlaylist());
  ASSERT_EQ(MusicController::ActivePlaylist()->PlaylistName(), "RunMusic");

  const char* tiers[] = {"archer_3",    "berserker_3",      "blacksmith_2", "cultist_3",
                         "gladiator_3", "fire_elemental_2", "pyromancer_3"};
  // Beside the road's middle stretch, on both sides.
  const Vec3 road[] = {{-33, 0, -10}, {-35, 0, 4},  {-32, 0, 18}, {-27, 0, 24},
                       {-20, 0, 22},  {-18, 0, 8},  {-20, 0, -6}, {-17, 0, -17},
                       {-10, 0, -21}, {-3, 0, -17}, {-2, 0, -2},  {-4, 0, 12}};
  int count = 0;
  for (const Vec3& point : road) {
    for (float side : {-3.5f, 3.5f}) {
      Summon(tiers[count % std::size(tiers)], point + Vec3(side, 0, side * 0.5f));
      ++count;
    }
  }
  Step(2);
  // The game's top speed, so that waves come and fall as fast as a player can have them.
  OSetMeta::Do(TamselGameController::HM(), Name("p_speed"), Any(2));

  // Music alone first, then waves called in one after another so that they pile up.
  double seconds = 60;
  if (const char* length = std::getenv("TAMSEL_FIGHT_SECONDS")) seconds = std::stod(length);
  auto start = Clock::now(), last = start;
  double nextWave = 6;
  int mostVoices = 0;
  float leastGain = 1;
  for (double now = 0; now < seconds;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(8));
    auto tick = Clock::now();
    float frame = std::min(0.05f, std::chrono::duration<float>(tick - last).count());
    last = tick;
    now = std::chrono::duration<double>(tick - start).count();
    // As soon as the start button would let the player, as a player in a hurry would.
    if (now >= nextWave && WaveController::CanStartNextWave() &&
        !DVMeta<bool>::GetOrDefault(Spawner::HM(), Name("spawningUnderway"), false)) {
      WaveController::ProceedToNextWave(true);
      nextWave = now + 2;
    }
    Step(1, frame);
    mostVoices = std::max(mostVoices, device.VoiceCount());
    leastGain = std::min(leastGain, device.MixGain());
  }
  AudioSource* track = MusicController::I->Current();
  std::printf("heroes %d, wave %d, most voices %d, least mix gain %.3f, track %d (%s)\n", count,
              WaveController::CurrentWaveNum() + 1, mostVoices, leastGain,
              MusicController::I->TrackIndex(), track ? track->clip->Name().c_str() : "none");
}

}  // namespace
}  // namespace tamsel::testing
