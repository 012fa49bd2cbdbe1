/*
 * Walks agents over open ground in fixed time steps and checks where they stand, which way they
 * face and how they part from one another. Walker makes an agent, SetDestination gives it a path,
 * and Step moves it, so expected places follow from speed times time. Several tests put agents far
 * enough apart, or close enough together, to keep pushing out of the result or bring it in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "physics_fixture.h"
#include "platform/scene/time.h"

namespace tamsel {
namespace {

class Agents : public testing::PhysicsTest {
 protected:
  Agent& Walker(const Vec3& position, float speed = 2, float radius = 0.5f) {
    Agent& agent = Place("walker", position).AddComponent<Agent>();
    agent.speed = speed;
    agent.radius = radius;
    return agent;
  }
  static float Yaw(const Agent& agent) { return agent.GetTransform().EulerAngles().y; }
};

TEST_F(Agents, WalkStraightAndStopOnTheDestination) {
  Agent& agent = Walker(Vec3(0));
  agent.SetDestination({6, 0, 8});
  EXPECT_TRUE(agent.HasPath());
  // 6 and 8 are the short sides of a right triangle whose long side is 10, so a walk of 2 changes
  // x by 1.2 and z by 1.6.
  EXPECT_FLOAT_EQ(agent.RemainingDistance(), 10);
  Step(10, 0.1f);  // 1 s at 2 a second: a fifth of the way, on the straight line
  Vec3 position = agent.GetTransform().Position();
  EXPECT_NEAR(position.x, 1.2f, 1e-4f);
  EXPECT_NEAR(position.z, 1.6f, 1e-4f);
  EXPECT_NEAR(agent.RemainingDistance(), 8, 1e-4f);
  EXPECT_NEAR(glm::length(agent.Velocity()), 2, 1e-4f);

  // 5.5 s in all, though 5 are enough, so an agent that ran past its destination would be seen to.
  Step(45, 0.1f);
  EXPECT_FALSE(agent.HasPath());
  EXPECT_EQ(agent.GetTransform().Position(), Vec3(6, 0, 8));  // arrives exactly, no overshoot
  EXPECT_EQ(agent.Velocity(), Vec3(0));
  EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(Agents, StandStillWhenStoppedPausedResetOrShortOfTheStoppingDistance) {
  // The three stand 10 apart along z, too far to push each other.
  Agent& stopped = Walker({0, 0, 0});
  Agent& reset = Walker({0, 0, 10});
  Agent& near = Walker({0, 0, 20});
  near.stoppingDistance = 1;
  for (Agent* agent : {&stopped, &reset, &near}) {
    agent->SetDestination(agent->GetTransform().Position() + Vec3(4, 0, 0));
  }
  stopped.isStopped = true;
  reset.ResetPath();
  // With time scaled to 0 even the agent that is free to walk must not move.
  Time::SetScale(0);
  Step(10, 0.1f);
  EXPECT_EQ(near.GetTransform().Position(), Vec3(0, 0, 20));
  Time::SetScale(1);
  // 3 s at 2 a second would cover 6, more than the 4 asked for, so the third agent ends at x = 3
  // because of its stopping distance of 1. The stopped agent keeps its path; the reset one has
  // none to keep.
  Step(30, 0.1f);
  EXPECT_EQ(stopped.GetTransform().Position(), Vec3(0, 0, 0));
  EXPECT_TRUE(stopped.HasPath());
  EXPECT_EQ(reset.GetTransform().Position(), Vec3(0, 0, 10));
  EXPECT_NEAR(near.GetTransform().Position().x, 3, 1e-4f);
  EXPECT_FALSE(near.HasPath());
}

TEST_F(Agents, TurnTowardsTheWayTheyGoAtTheirAngularSpeed) {
  Agent& agent = Walker(Vec3(0), 1);
  agent.angularSpeed = 90;
  agent.SetDestination({10, 0, 0});  // facing +z, going +x: a quarter turn
  // Half a second at 90 degrees a second turns it 45.
  Step(5, 0.1f);
  EXPECT_NEAR(Yaw(agent), 45, 0.01f);
  EXPECT_NEAR(agent.GetTransform().Position().x, 0.5f, 1e-4f);  // walks straight while turning
  // Another second would allow 90 degrees more, but the turn ends when the agent faces its way.
  Step(10, 0.1f);
  EXPECT_NEAR(Yaw(agent), 90, 0.01f);
  agent.SetDestination({10, 0, -10});
  // The new way lies at about 140 degrees, so 0.2 s of turning adds its full 18 to 90.
  Step(2, 0.1f);
  EXPECT_NEAR(Yaw(agent), 108, 0.01f);
}

TEST_F(Agents, CrowdsSpreadOutTheSameWayEveryTime) {
  auto run = [&] {
    std::vector<Agent*> agents;
    // Two agents start on the same spot, where there is no direction between them to push along.
    // They must still part, and in the same way in both runs.
    for (float x : {-3.0f, 0.0f, 0.0f, 3.0f}) {
      agents.push_back(&Walker({x, 0, -6}));
      agents.back()->SetDestination({0, 0, 0});
    }
    Step(60, 0.1f);
    std::vector<Vec3> out;
    for (Agent* agent : agents) {
      out.push_back(agent->GetTransform().Position());
      agent->GetObject().Destroy();
    }
    // Lets the destruction finish, so the second run starts without agents from the first.
    Step();
    return out;
  };
  std::vector<Vec3> first = run();
  for (size_t i = 0; i < first.size(); ++i) {
    for (size_t j = i + 1; j < first.size(); ++j) {
      EXPECT_GT(glm::length(first[i] - first[j]), 0.8f) << i << " and " << j;
    }
  }
  // Compares exactly, so any dependence on the earlier run or on chance fails.
  EXPECT_EQ(run(), first);
}

// A throng of standing agents of mixed sizes, heaped on a bent line across many cells of the
// walking system's grid, parts until no two overlap: every touching pair is found, wherever it
// sits.
TEST_F(Agents, AThrongOfMixedSizesPartsWhereverItStands) {
  std::vector<Agent*> agents;
  for (int i = 0; i < 150; ++i) {
    float t = static_cast<float>(i) * 0.11f;
    // Odd agents form a line along x from about 0 to 16, even ones a line along z from -8 to 8
    // near x = 8, so the two cross. Neighbours in a line are 0.22 apart, far less than their radii
    // need.
    Vec3 at = i % 2 ? Vec3(t, 0, 0.05f * (i % 7)) : Vec3(8 + 0.03f * (i % 5), 0, t - 8);
    agents.push_back(&Walker(at, 2, i % 3 == 0 ? 0.6f : 0.3f));
  }
  Step(400, 0.05f);
  for (size_t i = 0; i < agents.size(); ++i) {
    for (size_t j = i + 1; j < agents.size(); ++j) {
      Vec3 between = agents[j]->GetTransform().Position() - agents[i]->GetTransform().Position();
      between.y = 0;
      // A tenth of the summed radii is allowed as remaining overlap.
      EXPECT_GT(glm::length(between), 0.9f * (agents[i]->radius + agents[j]->radius))
          << i << " and " << j;
    }
  }
}

TEST_F(Agents, PushesAreSidewaysAndDoNotSlowTheWalk) {
  Agent& walker = Walker({0, 0, 0}, 2);
  // Passing at 0.6 is closer than the two radii of 0.5 allow, so the walker is pushed towards -x.
  // It still covers the full 2 along z in one second.
  Walker({0.6f, 0, 1});  // stands beside the road, close enough to push
  walker.SetDestination({0, 0, 10});
  Step(10, 0.1f);
  Vec3 position = walker.GetTransform().Position();
  EXPECT_NEAR(position.z, 2, 0.01f);
  EXPECT_LT(position.x, -0.05f);
}

TEST_F(Agents, OnlyActiveAgentsCanBeSentAndSwitchingOffForgetsThePath) {
  Agent& agent = Walker(Vec3(0));
  agent.SetDestination({5, 0, 0});
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.HasPath());
  EXPECT_THROW(agent.SetDestination({5, 0, 0}), InvalidOperationError);
  // Enabling alone does not bring the path back, so a new destination is set before the walk.
  agent.SetEnabled(true);
  agent.SetDestination({5, 0, 0});
  Step(5, 0.1f);
  EXPECT_NEAR(agent.GetTransform().Position().x, 1, 1e-4f);
}

}  // namespace
}  // namespace tamsel
