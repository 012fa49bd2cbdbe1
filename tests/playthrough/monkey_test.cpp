// A careless player over several seeds, from the title through runs, exits and new runs, with
// the rules of a run checked after every frame; some seeds play a phone by touch alone. ./check
// plays a short while on each seed; with TAMSEL_LONG_RUNS=1 each seed plays long enough for the
// seeds together to pass 200,000 frames.
// A failure names its seed: TAMSEL_MONKEY_SEED=<seed> (with TAMSEL_MONKEY_FRAMES=<frames> to
// stop at the frame the failure named) plays that seed alone.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/controller/tamsel_game_controller.h"
#include "interface/settings/settings.h"
#include "platform/core/random.h"
#include "platform/host/input.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "playthrough/monkey.h"
#include "support/game_fixture.h"

namespace tamsel::testing {
namespace {

// Frames a seed plays in ./check and with TAMSEL_LONG_RUNS=1.
constexpr long kShortFrames = 5000, kLongFrames = 25000;
constexpr uint64_t kShortMonkeySeeds = 4, kLongMonkeySeeds = 8;

long EnvNumber(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : 0;
}

bool LongMonkeyRuns() { return EnvNumber("TAMSEL_LONG_RUNS") == 1; }

class MonkeyTest : public GameTest {
 protected:
  MonkeyTest() {
    host().screenSize = Vec2(1280, 720);
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    Settings::Init();
  }

  /// Plays `seed`; gives what the run went through, or stops the test at a break unless
  /// `failure` is there to take it.
  Monkey::Tally Play(uint64_t seed, long frames, bool byTouchAlone = false,
                     std::string* failure = nullptr) {
    if (byTouchAlone) {
      // A phone held upright, at three device pixels a CSS pixel.
      host().screenSize = Vec2(1170, 2532);
      host().dpi = 288;
    }
    Random::Seed(seed);
    Scene::Active().Load(TamselGameController::MenuSceneName);
    Step(2);
    Monkey::Hooks hooks;
    hooks.host = &host();
    hooks.step = [this](float seconds) { Step(1, seconds); };
    hooks.takeReports = [this] { return TakeReports(); };
    hooks.byTouchAlone = byTouchAlone;
    Monkey monkey(seed, hooks);
    auto start = std::chrono::steady_clock::now();
    std::string broken = monkey.Play(frames);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Monkey::Tally& tally = monkey.Counts();
    std::printf(
        "monkey seed %d%s: %ld frames, %ld actions, %d runs, %d exits, %d lost, %d heroes "
        "summoned, %d items given, %d carried onto heroes by finger, wave %d reached (%.0f s)\n",
        static_cast<int>(seed), byTouchAlone ? " by touch" : "", tally.frames, tally.actions,
        tally.runs, tally.exits, tally.gamesOver, tally.summons, tally.itemsGiven,
        tally.itemsGivenByFinger, tally.highestWave, seconds);
    std::fflush(stdout);
    if (failure) {
      *failure = broken;
      return tally;
    }
    EXPECT_TRUE(broken.empty()) << broken;
    // A monkey that never got into a run, or never stood a hero there, tested little.
    EXPECT_GT(tally.runs, 0) << "seed " << seed;
    if (frames >= kShortFrames) {
      EXPECT_GT(tally.summons, 0) << "seed " << seed;
    }
    return tally;
  }
};

class MonkeyRuns : public MonkeyTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(MonkeyRuns, KeepsTheRulesOfARun) {
  if (EnvNumber("TAMSEL_MONKEY_SEED") != 0) GTEST_SKIP() << "replaying one seed";
  uint64_t seed = GetParam();
  bool longRuns = LongMonkeyRuns();
  if (seed > (longRuns ? kLongMonkeySeeds : kShortMonkeySeeds))
    GTEST_SKIP() << "a seed of the long runs";
  Play(seed, longRuns ? kLongFrames : kShortFrames);
}

// One seed a test, so that the shards share them out.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRuns, ::testing::Range<uint64_t>(1, kLongMonkeySeeds + 1));

// Seeds of a phone's player, numbered apart from the others. One of them is known to carry copies
// onto heroes by finger in the short run, so that the drop by touch is tried.
constexpr uint64_t kTouchSeeds = 100, kGivingTouchSeed = kTouchSeeds + 1;

class MonkeyTouchRuns : public MonkeyTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(MonkeyTouchRuns, KeepsTheRulesOfARunByTouchAlone) {
  if (EnvNumber("TAMSEL_MONKEY_SEED") != 0) GTEST_SKIP() << "replaying one seed";
  uint64_t seed = GetParam();
  bool longRuns = LongMonkeyRuns();
  if (seed > kTouchSeeds + (longRuns ? kLongMonkeySeeds : kShortMonkeySeeds) / 2)
    GTEST_SKIP() << "a seed of the long runs";
  Monkey::Tally tally = Play(seed, longRuns ? kLongFrames : kShortFrames, true);
  if (seed == kGivingTouchSeed) {
    EXPECT_GT(tally.itemsGivenByFinger, 0)
        << "seed " << seed << " gave no copy to a hero by finger";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTouchRuns,
                         ::testing::Range<uint64_t>(kTouchSeeds + 1,
                                                    kTouchSeeds + kLongMonkeySeeds / 2 + 1));

// Plants the fault a finger's lift once had: the hero it lifted over hears at once that the
// pointer has left it, in the frame of the lift, before the frame's updates have read the drop.
class LeaveAtTheLift final : public EngineSystem {
 public:
  void Input() override {
    bool lifted = false;
    for (const Touch& touch : Input::Touches()) lifted |= touch.phase == TouchPhase::Ended;
    EventSystem* events = EventSystem::Find();
    if (!lifted || !events) return;
    for (Object* object = events->Hovered(); object; object = object->Parent()) {
      for (const auto& component : object->Components()) {
        PointerEvent event;
        if (component->Handles(Hook::PointerExit)) component->PointerExit(event);
      }
    }
  }
};

TEST_F(MonkeyTest, CatchesAFingerLiftThatLosesTheHeroUnderIt) {
  engine().AddSystem<LeaveAtTheLift>();
  std::string failure;
  Play(kGivingTouchSeed, kShortFrames, true, &failure);
  EXPECT_NE(failure.find("by finger but is headed for the bag"), std::string::npos) << failure;
}

TEST_F(MonkeyTest, ReplaysOneSeed) {
  long seed = EnvNumber("TAMSEL_MONKEY_SEED");
  if (seed <= 0) GTEST_SKIP() << "set TAMSEL_MONKEY_SEED";
  long frames = EnvNumber("TAMSEL_MONKEY_FRAMES");
  Play(static_cast<uint64_t>(seed), frames > 0 ? frames : kLongFrames,
       static_cast<uint64_t>(seed) > kTouchSeeds);
}

}  // namespace
}  // namespace tamsel::testing
