// Whole runs on the real scenes with a seeded generator, played by a scripted player who keeps to
// the rules: how long a run lasts with and without a player, and an endurance run through every
// wave that ends where it began. The long versions run with TAMSEL_LONG_RUNS=1.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/units/hero_base.h"
#include "game/waves/wave.h"
#include "game/waves/wave_controller.h"
#include "interface/layout/start_next_wave_button.h"
#include "interface/settings/settings.h"
#include "platform/core/live_counts.h"
#include "platform/core/random.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "playthrough/scripted_player.h"
#include "support/game_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define TAMSEL_UNDER_SANITIZERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAMSEL_UNDER_SANITIZERS 1
#endif
#endif

namespace tamsel::testing {
namespace {

// A frame of the runs: a tenth of a second at the double game speed.
constexpr float kFrame = 0.1f;

bool LongRuns() {
  const char* value = std::getenv("TAMSEL_LONG_RUNS");
  return value && std::string(value) == "1";
}

float Patron_(Name resource) { return DVResource::GetOrDefault(Patron::HM(), resource); }
int WaveReached() {
  return DVMeta<int>::GetOrDefault(TamselGameController::HM(), TamselGameController::WaveNumber,
                                   false);
}

/// What two runs of one seed must agree on.
struct Digest {
  int wave = 0;  // the wave reached, counted from 1
  float gold = 0;
  int kills = 0;
  std::vector<float> lifeAtWaveStart;
  bool operator==(const Digest& other) const {
    return wave == other.wave && gold == other.gold && kills == other.kills &&
           lifeAtWaveStart == other.lifeAtWaveStart;
  }
};

struct RunResult {
  Digest digest;
  bool lost = false;
  std::set<std::string> types;
  int highestTier = 0;
  size_t heroes = 0;  // standing at the end
  std::vector<size_t> heroesAtWaveStart;
  std::vector<long> rssKbPerWave;
};

/// Scene-wide counts that a run must give back when it ends.
struct Counts {
  size_t objects = 0;
  int members = 0, subscriptions = 0, shares = 0;
  bool operator==(const Counts& other) const {
    return objects == other.objects && members == other.members &&
           subscriptions == other.subscriptions && shares == other.shares;
  }
};

std::ostream& operator<<(std::ostream& out, const Counts& counts) {
  return out << counts.objects << " objects, " << counts.members << " members, "
             << counts.subscriptions << " subscriptions, " << counts.shares << " shares";
}

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * 4;
}

class ScriptedRuns : public GameTest {
 protected:
  ScriptedRuns() {
    host().screenSize = Vec2(1280, 720);
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    Settings::Init();
  }

  static size_t HeroesStanding() {
    return Patron::Instance()->GetObject().GetComponentsInChildren<HeroBase>().size();
  }

  Counts Now() {
    return {scene().ObjectCount(), HierarchyMember::LiveCount(), LiveCounts::subscriptions,
            LiveCounts::shares};
  }

  void Load(const std::string& name) {
    Scene::Active().Load(name);
    Step(3, kFrame);
    ASSERT_EQ(scene().Name(), name);
  }

  /// Plays one run of `seed` until it is lost or wave `lastWave` (counted from 1) is cleared and
  /// the next one is current.
  /// Without a player, only the first wave is called; `extraLife` is given to the Patron first.
  RunResult Play(uint64_t seed, bool withPlayer, int lastWave, float extraLife = 0) {
    RunResult result;
    Random::Seed(seed);
    Load(TamselGameController::GameSceneName);
    EXPECT_TRUE(Patron::Ready());
    OSetMeta::Do(TamselGameController::HM(), TamselGameController::Speed, Any(2));
    if (extraLife > 0)
      OChangeResource::Do(Context::Make(nullptr, Patron::HM()), Patron::Life, extraLife);
    {
      ScriptedPlayer player([this] { Step(1, kFrame); });
      if (!withPlayer) {
        scene()
            .Find("Interface/Hud/Controls/StartWave")
            ->GetComponent<StartNextWaveButton>()
            ->StartWave();
      }
      int seen = -1;
      // Long enough for any wave, however slowly it walks; a run that stalls fails below.
      const long frameLimit = static_cast<long>(lastWave) * 4000;
      for (long frame = 0; frame < frameLimit; ++frame) {
        if (TamselGameController::IsGameOver) break;
        if (WaveController::CurrentWaveNum() != seen &&
            WaveReached() == WaveController::CurrentWaveNum() && WaveController::NextWaveTimer()) {
          seen = WaveController::CurrentWaveNum();
          result.digest.lifeAtWaveStart.push_back(Patron_(Patron::Life));
          result.heroesAtWaveStart.push_back(HeroesStanding());
          result.rssKbPerWave.push_back(ResidentKb());
        }
        const Wave* current = WaveController::CurrentWave();
        // Past the last wave asked for, or the run's last wave cleared.
        if (current &&
            (current->waveNumber + 1 > lastWave ||
             (current->waveNumber + 1 == lastWave && current->EndedCount() == current->Size())))
          break;
        if (withPlayer && frame % 5 == 0) player.Act();
        Step(1, kFrame);
      }
      result.lost = TamselGameController::IsGameOver;
      result.digest.wave = WaveReached() + 1;
      result.digest.gold = Patron_(Patron::Gold);
      result.digest.kills = player.Kills();
      result.types = player.TypesFielded();
      result.highestTier = player.HighestTier();
      result.heroes = HeroesStanding();
    }
    return result;
  }
};

// Waves played in ./check and with TAMSEL_LONG_RUNS=1.
constexpr int kShortSeeds = 3, kLongSeeds = 20;
constexpr int kEnduranceWavesShort = 6;

// One seed a test, so that the shards share them out.
class ShortRuns : public ScriptedRuns, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(ShortRuns, DoingNothingLosesByTheFourthWave) {
  RunResult run = Play(GetParam(), false, 10);
  EXPECT_TRUE(run.lost);
  EXPECT_LE(run.digest.wave, 4);
  std::printf("idle seed %d: lost at wave %d\n", static_cast<int>(GetParam()), run.digest.wave);
}

TEST_P(ShortRuns, ThePlayerHoldsTheFirstTenWaves) {
  RunResult run = Play(GetParam(), true, 10);
  EXPECT_FALSE(run.lost) << "lost at wave " << run.digest.wave;
  EXPECT_EQ(run.digest.wave, 11);
  EXPECT_GT(run.digest.kills, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShortRuns, ::testing::Range<uint64_t>(1, kShortSeeds + 1));

/// The heroes standing when wave `wave` (counted from 1) began; 0 for a wave the run never saw.
size_t HeroesAt(const RunResult& run, int wave) {
  size_t index = static_cast<size_t>(wave - 1);
  return index < run.heroesAtWaveStart.size() ? run.heroesAtWaveStart[index] : 0;
}

TEST_F(ScriptedRuns, TwentySeedsOfThePlayer) {
  if (!LongRuns()) GTEST_SKIP() << "set TAMSEL_LONG_RUNS=1";
  std::vector<int> reached;
  std::vector<RunResult> runs;
  std::set<std::string> types;
  int highestTier = 0;
  for (uint64_t seed = 1; seed <= kLongSeeds; ++seed) {
    auto start = std::chrono::steady_clock::now();
    RunResult run = Play(seed, true, WaveController::MaxWave);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    reached.push_back(run.digest.wave);
    types.insert(run.types.begin(), run.types.end());
    highestTier = std::max(highestTier, run.highestTier);
    std::string fielded;
    for (const std::string& type : run.types) {
      fielded += ' ';
      fielded.append(type, type.find('_') + 1, std::string::npos);
    }
    RunResult idle = Play(seed, false, 10);
    std::printf(
        "seed %2d: wave %3d%s, %d kills, heroes %d/%d/%d at waves 10/20/end, highest tier %d, "
        "types%s (%.0f s); idle lost at wave %d\n",
        static_cast<int>(seed), run.digest.wave, run.lost ? "" : " (not lost)", run.digest.kills,
        static_cast<int>(HeroesAt(run, 10)), static_cast<int>(HeroesAt(run, 20)),
        static_cast<int>(run.heroes), run.highestTier + 1, fielded.c_str(), seconds,
        idle.digest.wave);
    std::fflush(stdout);
    EXPECT_GE(run.digest.wave, 10) << "seed " << seed;
    EXPECT_TRUE(idle.lost && idle.digest.wave <= 4) << "idle seed " << seed;
    runs.push_back(std::move(run));
  }
  // The two runs in the middle, by the wave reached: both stand for the median seed.
  std::vector<size_t> order(runs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return reached[a] < reached[b]; });
  const RunResult& lower = runs[order[order.size() / 2 - 1]];
  const RunResult& upper = runs[order[order.size() / 2]];
  float median = (lower.digest.wave + upper.digest.wave) * 0.5f;
  std::printf("median wave %.1f, lowest %d, highest %d\n", median, reached[order.front()],
              reached[order.back()]);
  EXPECT_GE(median, 35);
  EXPECT_LE(median, 70);
  for (const RunResult* middle : {&lower, &upper}) {
    std::printf("median seed at wave %d: %d heroes at wave 10, %d at wave 20\n",
                middle->digest.wave, static_cast<int>(HeroesAt(*middle, 10)),
                static_cast<int>(HeroesAt(*middle, 20)));
    EXPECT_GE(HeroesAt(*middle, 10), 4u);
    EXPECT_GE(HeroesAt(*middle, 20), 5u);
  }
  EXPECT_EQ(types.size(), 7u);
  EXPECT_GE(highestTier, 3) << "no hero reached its fourth tier";
}

// Through every wave with the life for it, then back to the title and into a new run of the same
// seed, which plays the same run again. The first run fills the template caches and leaves the
// members that the scene's statics keep until the next run; from then on a run gives back all it
// takes.
TEST_F(ScriptedRuns, EnduranceRunEndsWhereItBegan) {
  const int lastWave = LongRuns() ? WaveController::MaxWave : kEnduranceWavesShort;
  Load(TamselGameController::MenuSceneName);
  Counts fresh = Now();

  auto start = std::chrono::steady_clock::now();
  RunResult first = Play(7, true, lastWave, 1e9f);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(first.lost);
  EXPECT_EQ(first.digest.wave, std::min(lastWave + 1, WaveController::MaxWave));
  if (lastWave == WaveController::MaxWave) {
    EXPECT_EQ(WaveController::CurrentWave()->EndedCount(), WaveController::CurrentWave()->Size());
  }

  Load(TamselGameController::MenuSceneName);
  Step(2, kFrame);
  Counts before = Now();

  RunResult second = Play(7, true, lastWave, 1e9f);
  EXPECT_TRUE(second.digest == first.digest)
      << "wave " << first.digest.wave << "/" << second.digest.wave << ", gold " << first.digest.gold
      << "/" << second.digest.gold << ", kills " << first.digest.kills << "/"
      << second.digest.kills;
  Load(TamselGameController::MenuSceneName);
  Step(2, kFrame);
  EXPECT_EQ(Now(), before);
  std::printf("title before the first run: %s\ntitle after a run: %s\n",
              ::testing::PrintToString(fresh).c_str(), ::testing::PrintToString(before).c_str());

  long peak = *std::max_element(first.rssKbPerWave.begin(), first.rssKbPerWave.end());
  std::printf("endurance: %d waves in %.0f s, %d kills, peak resident %ld kB\n", lastWave, seconds,
              first.digest.kills, peak);
  for (size_t i = 0; i < first.rssKbPerWave.size(); i += 10)
    std::printf("  wave %3d: %ld kB\n", static_cast<int>(i + 1), first.rssKbPerWave[i]);
#ifndef TAMSEL_UNDER_SANITIZERS
  if (LongRuns()) {
    EXPECT_LT(peak, 150 * 1024);
    // Memory settles once the pools and caches are warm: the last forty waves add no more than
    // a little.
    EXPECT_LT(first.rssKbPerWave.back() - first.rssKbPerWave[80], 8 * 1024);
  }
#endif
}

}  // namespace
}  // namespace tamsel::testing
