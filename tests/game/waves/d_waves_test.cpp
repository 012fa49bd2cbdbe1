// A duration counted in wave starts.

#include <gtest/gtest.h>

#include <memory>

#include "framework/events/named_trigger.h"
#include "game/waves/d_waves.h"
#include "support/game_fixture.h"

namespace tamsel::testing {
namespace {

using WaveDuration = GameTest;

// Drives a wave-counting duration by raising waveStart by hand, with no wave controller. Restart
// begins a count, each trigger moves Progress on, and Elapsed turns true once the needed number of
// starts is reached.
TEST_F(WaveDuration, ElapsesAfterItsWaveStartsAndAtLeastOne) {
  struct Case {
    int numWaves, needed;
  };
  for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
    auto duration = std::make_shared<DWaves>();
    duration->numWaves = c.numWaves;
    EXPECT_TRUE(duration->Elapsed()->Value());  // never started
    duration->Restart(nullptr);
    // Elapsed is read before each trigger, so it must stay false up to the last start. With 3
    // waves progress runs 1/3, 2/3, 1; a count of 0 still needs one start.
    for (int start = 1; start <= c.needed; ++start) {
      EXPECT_FALSE(duration->Elapsed()->Value()) << c.numWaves << " at " << start;
      ENamedTrigger::Do(Name("waveStart"));
      EXPECT_FLOAT_EQ(duration->Progress()->Value(),
                      static_cast<float>(start) / static_cast<float>(c.needed));
    }
    EXPECT_TRUE(duration->Elapsed()->Value()) << c.numWaves;
  }
}

TEST_F(WaveDuration, ARestartCountsAfreshAndElapseStopsCounting) {
  auto duration = std::make_shared<DWaves>();
  duration->numWaves = 2;
  duration->Restart(nullptr);
  ENamedTrigger::Do(Name("waveStart"));
  duration->Restart(nullptr);
  EXPECT_EQ(duration->WavesElapsed(), 0);
  duration->Elapse();
  EXPECT_TRUE(duration->Elapsed()->Value());
  ENamedTrigger::Do(Name("waveStart"));
  // Elapse ended the duration without adding waves, and this start goes uncounted. Only the next
  // Restart makes it count again.
  EXPECT_EQ(duration->WavesElapsed(), 0);
  duration->Restart(nullptr);
  ENamedTrigger::Do(Name("waveStart"));
  EXPECT_EQ(duration->WavesElapsed(), 1);
}

}  // namespace
}  // namespace tamsel::testing
