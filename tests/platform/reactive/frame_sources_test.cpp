/*
 * Checks the streams driven by the engine's frames: every frame, next frame, timer and interval.
 * Each test subscribes, moves time on with Step and looks at what arrived. Nothing is delivered on
 * subscribing, and the Disposable ends a stream that would otherwise go on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/reactive/frame_sources.h"
#include "platform/scene/time.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

using FrameSourcesTest = testing::EngineTest;

TEST_F(FrameSourcesTest, EveryFrameStartsNextFrameWithTheFrameNumber) {
  Step();
  std::vector<uint64_t> frames;
  // Taken before subscribing, so that the first number expected is that of the frame after this
  // one.
  uint64_t subscribedIn = Time::FrameCount();
  Disposable sub =
      FrameSources::EveryFrame().Subscribe([&](const uint64_t& f) { frames.push_back(f); });
  Step(3);
  EXPECT_EQ(frames, (std::vector<uint64_t>{subscribedIn + 1, subscribedIn + 2, subscribedIn + 3}));
  sub.Dispose();
  Step();
  EXPECT_EQ(frames.size(), 3u);
}

TEST_F(FrameSourcesTest, NextFrameComesOnceAndNeverInTheSameFrame) {
  int calls = 0;
  Disposable sub = FrameSources::NextFrame().Subscribe([&](const Unit&) { ++calls; });
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  Step(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(FrameSourcesTest, TimerWaitsGameTimeAndStandsStillAtScaleZero) {
  int calls = 0;
  Disposable sub = FrameSources::Timer(0.5).Subscribe([&](const Unit&) { ++calls; });
  // Four frames make 0.4 s, just short of 0.5. The five frames at scale zero add nothing, so a
  // single further frame completes the wait.
  Step(4, 0.1f);
  EXPECT_EQ(calls, 0);
  Time::SetScale(0);
  Step(5, 0.1f);
  EXPECT_EQ(calls, 0);
  Time::SetScale(1);
  Step(1, 0.1f);
  EXPECT_EQ(calls, 1);
  Step(5, 0.1f);
  EXPECT_EQ(calls, 1);
}

TEST_F(FrameSourcesTest, IntervalCountsTicksWithoutDriftUntilDisposed) {
  std::vector<int64_t> ticks;
  Disposable sub =
      FrameSources::Interval(0.25).Subscribe([&](const int64_t& t) { ticks.push_back(t); });
  Step(10, 0.1f);  // 1 s: ticks at 0.25, 0.5, 0.75, 1.0 despite the 0.1 s frames
  EXPECT_EQ(ticks, (std::vector<int64_t>{0, 1, 2, 3}));
  sub.Dispose();
  Step(5, 0.1f);
  EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(FrameSourcesTest, StreamsComposeWithTheFrameSources) {
  std::vector<int64_t> even;
  // Where comes before Take, so only even ticks use up the two places: 0 and 2 pass, and 1 is not
  // counted. Detach lets the chain run without a handle.
  FrameSources::Interval(0)
      .Where([](int64_t t) { return t % 2 == 0; })
      .Take(2)
      .Subscribe([&](const int64_t& t) { even.push_back(t); })
      .Detach();
  Step(6);
  EXPECT_EQ(even, (std::vector<int64_t>{0, 2}));
}

}  // namespace
}  // namespace tamsel
