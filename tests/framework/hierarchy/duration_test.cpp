/*
 * Checks a countdown driven by game time, through its elapsed flag and its remaining seconds. A
 * test sets a length, calls Restart and steps frames of a fixed size, four of which cover 0.25
 * seconds at normal scale. Watch has to come before the Restart under test, because it records
 * later changes of the flag and not the value it has at that moment.
 */
#include "framework/hierarchy/duration.h"

#include <gtest/gtest.h>

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/scene/time.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

class Timers : public testing::EngineTest {
 protected:
  std::shared_ptr<DTime> timer = std::make_shared<DTime>();
  std::vector<bool> pushes;
  // Declared last, so it is destroyed first, before the vector its callback writes to.
  Disposable watch;
  void Watch() {
    watch = timer->Elapsed()->SubscribeChanges([this](const bool& v) { pushes.push_back(v); });
  }
};

TEST_F(Timers, NewTimerIsElapsed) {
  EXPECT_TRUE(timer->Elapsed()->Value());
  EXPECT_EQ(timer->SecondsRemaining(), 0);
}

TEST_F(Timers, RunsForItsSecondsOfGameTime) {
  timer->seconds = 0.25f;
  Watch();
  timer->Restart(nullptr);
  EXPECT_FALSE(timer->Elapsed()->Value());
  Step(3, ExactFrame);
  EXPECT_FALSE(timer->Elapsed()->Value());
  Step(1, ExactFrame);
  EXPECT_EQ(pushes, (std::vector<bool>{false, true}));
  Time::SetScale(0);
  timer->Restart(nullptr);
  Step(20, ExactFrame);
  EXPECT_FALSE(timer->Elapsed()->Value());
  // At scale 0 the twenty frames counted for nothing; at 2, two frames cover the 0.25 seconds that
  // took four.
  Time::SetScale(2);
  Step(2, ExactFrame);
  EXPECT_TRUE(timer->Elapsed()->Value());
}

TEST_F(Timers, ZeroLengthEndsInTheCallAndRestartOfARunningTimerPushesNothing) {
  Watch();
  timer->Restart(nullptr);
  EXPECT_TRUE(pushes.empty());
  timer->seconds = 1;
  timer->Restart(nullptr);
  // The flag is already false, so only the count changes: 1 - 0.5 leaves 0.5 seconds.
  timer->Restart(nullptr, 0.5f);
  EXPECT_EQ(pushes, std::vector<bool>{false});
  EXPECT_FLOAT_EQ(timer->SecondsRemaining(), 0.5f);
  timer->Elapse();
  EXPECT_EQ(pushes, (std::vector<bool>{false, true}));
  EXPECT_EQ(timer->SecondsRemaining(), 0);
}

TEST_F(Timers, AnOffsetPastTheLengthEndsNextFrame) {
  timer->seconds = 0.25f;
  timer->Restart(nullptr, 1);
  EXPECT_FALSE(timer->Elapsed()->Value());
  Step(1, ExactFrame);
  EXPECT_TRUE(timer->Elapsed()->Value());
}

TEST_F(Timers, StatsScaleTheLength) {
  auto source = std::make_shared<HierarchyMember>();
  auto dest = std::make_shared<HierarchyMember>();
  source->Ivs().Set("cooldownRate%", std::make_shared<ReactiveValue<float>>(1.0f));
  source->Ivs().Set("o_tempDuration%", std::make_shared<ReactiveValue<float>>(0.5f));
  dest->Ivs().Set("i_tempDuration%", std::make_shared<ReactiveValue<float>>(-0.5f));
  auto context = Context::Make(source, dest);
  timer->seconds = 1;
  timer->ivType = Duration::IVType::Cooldown;
  timer->Restart(context);
  // The cooldown rate divides the length: 1 / (1 + 1.0) = 0.5.
  EXPECT_FLOAT_EQ(timer->SecondsToElapse, 0.5f);
  timer->ivType = Duration::IVType::Temp;
  timer->Restart(context);
  // The factors of source and destination multiply: 1 * (1 + 0.5) * (1 - 0.5) = 0.75.
  EXPECT_FLOAT_EQ(timer->SecondsToElapse, 0.75f);
}

}  // namespace
}  // namespace tamsel
