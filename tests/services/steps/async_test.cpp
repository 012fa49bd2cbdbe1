/*
 * Checks chains of timed steps and callbacks: when each step starts, what it reports and what
 * keeps the chain going. Callbacks made by the test class write words to a shared log, and the
 * tests step exact frames and compare the log's order.
 */
#include "services/steps/async.h"

#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

class Chains : public testing::EngineTest {
 protected:
  Chains() { AsyncHelper::Init(); }
  std::vector<std::string> log;
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(Chains, WaitThenRunsAfterScaledSeconds) {
  auto chain = Async::New();
  chain->Wait(0.25f).Then(Note("a"));
  // Three frames make 0.1875 seconds, short of 0.25; the fourth reaches it exactly.
  Step(3, ExactFrame);
  EXPECT_TRUE(log.empty());
  Step(1, ExactFrame);
  EXPECT_EQ(log, std::vector<std::string>{"a"});
}

// Nobody keeps these chains: each runs to its end on its owner, a timed step holding it alive.
TEST_F(Chains, UnkeptChainRunsToItsEnd) {
  std::vector<float> values;
  Async::New()->Wait(0.25f).Then(Note("waited"));
  Async::New()
      ->Lerp(0, 1, 2 * ExactFrame, [&](float v) { values.push_back(v); })
      .Then(Note("lerped"))
      .Wait(0);
  Async::New()->Wait(0).Wait(0.25f).Then(Note("twice"));
  // After 0.1875 seconds only the lerp of 0.125 is through; two more frames take both waits past
  // 0.25.
  Step(3, ExactFrame);
  EXPECT_EQ(log, std::vector<std::string>{"lerped"});
  Step(2, ExactFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"lerped", "waited", "twice"}));
  EXPECT_EQ(values.back(), 1);
}

TEST_F(Chains, ThenAloneWaitsForAStartingBuilder) {
  auto chain = Async::New();
  chain->Then(Note("a"));
  Step(2);
  EXPECT_TRUE(log.empty());
  std::vector<float> values;
  // Lerp starts the chain, so "a" runs first, and a duration of zero reports just the end value,
  // all inside the call. "b" is added once the chain has come to rest, so it waits for another
  // starting builder.
  chain->Lerp(0, 10, 0, [&](float v) { values.push_back(v); }).Then(Note("b"));
  EXPECT_EQ(log, std::vector<std::string>{"a"});
  EXPECT_EQ(values, std::vector<float>{10});
}

TEST_F(Chains, LerpReportsTheEndTwiceThenMovesOn) {
  Step(1, ExactFrame);  // the frame in progress sets the first time step
  auto chain = Async::New();
  std::vector<float> values;
  // The first step of 0.0625 over 0.125 seconds gives 0.5 inside the call, before another frame is
  // stepped.
  chain->Lerp(0, 1, 2 * ExactFrame, [&](float v) { values.push_back(v); })
      .Then(Note("next"))
      .Wait(0);
  EXPECT_EQ(values, std::vector<float>{0.5f});
  Step(2, ExactFrame);
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1, 1}));
  EXPECT_EQ(log, std::vector<std::string>{"next"});
}

TEST_F(Chains, EveryNeverFinishes) {
  auto chain = Async::New();
  int calls = 0;
  chain->Every(2, [&] { ++calls; }).Then(Note("d")).Wait(0);
  // 4.1 seconds hold two periods of 2; the frame past 4.0 keeps rounding of 0.1f from costing the
  // second call.
  Step(41, 0.1f);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(log.empty());
}

TEST_F(Chains, SurvivesTheSceneLoadItStarts) {
  auto chain = Async::New();
  chain->LoadScene("Elsewhere").Then(Note("loaded")).Wait(0);
  // "loaded" runs after the scene the chain began in has been replaced, so what drives the chain
  // may not end with that scene.
  Step(3);
  EXPECT_EQ(scene().Name(), "Elsewhere");
  EXPECT_EQ(log, std::vector<std::string>{"loaded"});
}

}  // namespace
}  // namespace tamsel
