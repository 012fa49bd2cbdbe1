/*
 * Steps the engine in frames of a chosen length and compares the frame numbers in which callbacks
 * and routines ran with numbers worked out by hand. Mark makes a callback that notes the current
 * frame, and FramesRun steps and hands back what was noted. Frames of 0.1 seconds are used for
 * most sums, so a wait ends in the first frame whose clock has reached its due time. The last test
 * checks the clock itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

class Schedule : public testing::EngineTest {
 protected:
  Scheduler& scheduler() { return engine().GetScheduler(); }
  /// The frame numbers in which `fn` ran, over `frames` frames of `seconds`.
  std::vector<uint64_t> FramesRun(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Step(1, seconds);
    // Takes the list and leaves an empty one, so a later call in the same test reports only its
    // own frames.
    return std::exchange(_ran, {});
  }
  std::function<void()> Mark() {
    return [this] { _ran.push_back(Time::FrameCount()); };
  }

 private:
  std::vector<uint64_t> _ran;
};

using Frames = std::vector<uint64_t>;

TEST_F(Schedule, ADelayRunsOnceInTheFirstFrameItIsDue) {
  struct Case {
    double delay;
    Frames frames;
  };
  // With frames of 0.1, a delay of 0.25 is passed at 0.3, in frame 3. Zero and negative delays
  // still wait for the next frame and do not run inside Delay.
  const Case cases[] = {{0.25, {3}}, {0.1, {1}}, {0, {1}}, {-1, {1}}, {1.0, {10}}};
  for (const Case& c : cases) {
    // The expected numbers count from frame 1, so each case needs the frame count back at zero.
    Time::Reset();
    Disposable delay = scheduler().Delay(c.delay, Mark());
    EXPECT_EQ(FramesRun(12, 0.1f), c.frames) << c.delay;
  }
  Time::Reset();
  Disposable cancelled = scheduler().Delay(0.05, Mark());
  cancelled.Dispose();
  EXPECT_EQ(FramesRun(3, 0.1f), Frames{});
}

TEST_F(Schedule, AnIntervalKeepsItsRemainderAndSoDoesNotDrift) {
  // Due times are 0.25, 0.5, 0.75 and 1.0, reached in frames 3, 5, 8 and 10. Counting anew from
  // each run would give 3, 6, 9 and 12, and only 33 runs in the 100 frames.
  Disposable quarter = scheduler().Interval(0.25, Mark());
  Frames ran = FramesRun(100, 0.1f);
  EXPECT_EQ(ran.size(), 40u) << "ten seconds at four a second";
  EXPECT_EQ(Frames(ran.begin(), ran.begin() + 4), (Frames{3, 5, 8, 10}));
  // Both intervals would write to the same list, so this one must stop before the next is
  // measured.
  quarter.Dispose();

  // An interval with no length runs once a frame, not endlessly within one.
  for (double every : {0.0, -1.0}) {
    Disposable often = scheduler().Interval(every, Mark());
    uint64_t now = Time::FrameCount();
    EXPECT_EQ(FramesRun(3, 0.1f), (Frames{now + 1, now + 2, now + 3})) << every;
  }
}

TEST_F(Schedule, NextFrameIsALaterFrameWhereverItIsAsked) {
  struct Asked {
    uint64_t in = 0, ran = 0;
  };
  std::vector<Asked> asked;
  DisposableBag bag;
  auto ask = [&] {
    // The callback keeps an index, not a reference, because asked grows later and may move its
    // elements.
    size_t index = asked.size();
    asked.push_back({Time::FrameCount(), 0});
    bag += scheduler().NextFrame([&, index] { asked[index].ran = Time::FrameCount(); });
  };
  class Asker final : public Component {
   public:
    explicit Asker(std::function<void()> ask) : _ask(std::move(ask)) {}
    void FirstFrame() override { _ask(); }
    void Frame() override { _ask(); }
    void LateFrame() override { _ask(); }
    void Disabled() override { _ask(); }

   private:
    std::function<void()> _ask;
  };
  ask();  // before any frame
  Object& object = scene().CreateObject("asker");
  object.AddComponent<Asker>(ask);
  bag += scheduler().EveryFrame(ask);
  bag += scheduler().EndOfFrame(ask);
  Step();
  // Destruction waits for the end of the next frame, so Disabled asks from the very end of a
  // frame, where running too early or a frame late is easiest.
  object.Destroy();
  Step(3);
  ASSERT_GE(asked.size(), 7u);
  for (const Asked& a : asked) {
    // What was asked in the last frame has had no later frame to run in, so its ran is still 0.
    if (a.in < Time::FrameCount()) {
      EXPECT_EQ(a.ran, a.in + 1) << "asked in frame " << a.in;
    }
  }
}

TEST_F(Schedule, EndOfFrameAskedAtTheEndOfAFrameWaitsForTheNextOne) {
  Frames ends;
  // Lives outside the callback so that the handle is still held when the next frame ends.
  Disposable inner;
  Disposable outer = scheduler().EndOfFrame([&] {
    ends.push_back(Time::FrameCount());
    inner = scheduler().EndOfFrame([&] { ends.push_back(Time::FrameCount()); });
  });
  Step(3);
  EXPECT_EQ(ends, (Frames{1, 2}));
}

TEST_F(Schedule, RoutinesResumeAsEachWaitSays) {
  std::vector<std::string> log;
  // Step n logs itself and then returns waits[n], so entry n+1 shows how long that wait took.
  // Seconds(0.25) begins at 0.1 and is due at 0.35, so it ends in frame 4; RealSeconds(0.25) then
  // begins at 0.4, is due at 0.65 and ends in frame 7. Done ends the routine before the index
  // passes the table.
  const Wait waits[] = {Wait::NextFrame(),       Wait::EndOfFrame(), Wait::Seconds(0.25),
                        Wait::RealSeconds(0.25), Wait::Seconds(0),   Wait::Done()};
  size_t step = 0;
  Disposable routine = scheduler().Start([&] {
    log.push_back(std::to_string(step) + "@" + std::to_string(Time::FrameCount()));
    return waits[step++];
  });
  EXPECT_EQ(log, std::vector<std::string>{"0@0"}) << "the first step runs at once";
  Step(12, 0.1f);
  // next frame: 1; end of that same frame: 1; 0.25 s later: 4; 0.25 s of real time: 7; then 8.
  EXPECT_EQ(log, (std::vector<std::string>{"0@0", "1@1", "2@1", "3@4", "4@7", "5@8"}));
  EXPECT_EQ(scheduler().Count(), 0u);
}

TEST_F(Schedule, TimeScaleZeroStopsGameTimeWaitsButNotRealTimeOnes) {
  Time::SetScale(0);
  Frames game, real, gameRoutine, realRoutine;
  DisposableBag bag;
  bag += scheduler().Delay(0.15, [&] { game.push_back(Time::FrameCount()); });
  // The last argument makes the delay count real time: 0.15 is passed at 0.2, in frame 2, although
  // game time stands still.
  bag += scheduler().Delay(
      0.15, [&] { real.push_back(Time::FrameCount()); }, true);
  bag += scheduler().Interval(0.1, [&] { game.push_back(Time::FrameCount()); });
  bag += scheduler().Start([&, first = true]() mutable {
    if (!std::exchange(first, false)) gameRoutine.push_back(Time::FrameCount());
    return Wait::Seconds(0.15);
  });
  // The first step runs inside Start and is not noted. Each wait counts from the frame that
  // resumed the routine: 0.15 ends in frame 2 at 0.2, then 0.35 ends in frame 4. An interval would
  // keep the remainder and run in frame 3.
  bag += scheduler().Start([&, first = true]() mutable {
    if (!std::exchange(first, false)) realRoutine.push_back(Time::FrameCount());
    return Wait::RealSeconds(0.15);
  });
  Step(4, 0.1f);
  EXPECT_EQ(game, Frames{});
  EXPECT_EQ(gameRoutine, Frames{});
  EXPECT_EQ(real, Frames{2});
  EXPECT_EQ(realRoutine, (Frames{2, 4}));
  EXPECT_EQ(Time::Delta(), 0.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1f);
}

TEST_F(Schedule, AFrameCountsATenthOfASecondAtMost) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float real, scale, delta;
  };
  // Real time is held between 0 and 0.1 first and scaled after: 5 seconds at scale 2 give 0.1 x 2
  // = 0.2. Negative and NaN times count as 0.
  const Case cases[] = {
      {0.05f, 1, 0.05f}, {0.1f, 1, 0.1f},          {5.0f, 1, 0.1f}, {inf, 1, 0.1f},
      {-1.0f, 1, 0.0f},  {std::nanf(""), 1, 0.0f}, {5.0f, 2, 0.2f}, {0.05f, 0.5f, 0.025f},
  };
  for (const Case& c : cases) {
    Time::Reset();
    Time::SetScale(c.scale);
    engine().Frame(c.real);
    EXPECT_FLOAT_EQ(Time::Delta(), c.delta) << c.real << " x" << c.scale;
    EXPECT_FLOAT_EQ(static_cast<float>(Time::Now()), c.delta) << c.real << " x" << c.scale;
    // Dividing by the scale gives back the limited real time, 0.2 / 2 = 0.1, so no case may have a
    // scale of 0.
    EXPECT_FLOAT_EQ(static_cast<float>(Time::RealNow()), c.delta / c.scale) << c.real;
  }
}

}  // namespace
}  // namespace tamsel
