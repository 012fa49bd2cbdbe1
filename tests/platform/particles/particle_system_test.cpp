/*
 * Steps particle systems through fixed lengths of time and compares particle counts, places,
 * colours and sizes with values worked out by hand. Make builds each system on an inactive object,
 * applies the test's settings and only then activates it. From there Step advances time, while
 * Emit adds particles at once, so tests of shapes can look at particles that have not moved yet.
 */
#include "platform/particles/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/animation_system.h"
#include "platform/model/model_builder.h"
#include "platform/scene/object.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

using testing::EngineTest;

class ParticleTest : public EngineTest {
 protected:
  ParticleTest() { engine().AddSystem<AnimationSystem>(); }

  // A system set up by `setUp` before it is first enabled.
  template <class SetUp>
  ParticleSystem& Make(SetUp setUp, const Vec3& at = Vec3(0)) {
    Object& object = scene().CreateObject("Effect");
    object.SetActive(false);
    object.transform.SetLocalPosition(at);
    auto& system = object.AddComponent<ParticleSystem>();
    // A fixed seed makes the random choices repeat. With no rate and a life of 10 seconds,
    // particles come only from what a test asks for and do not die during it unless the test sets
    // a shorter life.
    system.seed = 7;
    system.rate = 0;
    system.lifetime = Vec2(10, 10);
    setUp(system);
    object.SetActive(true);
    return system;
  }
};

TEST_F(ParticleTest, EmitsByRateAndBurstsOverACycle) {
  struct Case {
    float rate;
    std::vector<ParticleBurst> bursts;
    bool looping;
    float seconds;
    int expected;
  };
  // A burst holds its time, its count, its number of rounds and the gap between them. Looping
  // repeats the list each cycle, here one second, so a burst of 5 at time 0 has fired three times
  // by 2.05 s and gives 15.
  for (const Case& c : {
           Case{10, {}, true, 1.0f, 10},
           Case{10, {}, true, 2.5f, 25},
           Case{10, {}, false, 2.5f, 10},  // one cycle of a second
           Case{0, {{0, 5, 1, 0}}, true, 0.1f, 5},
           Case{0, {{0, 5, 1, 0}}, true, 2.05f, 15},  // at 0, 1 and 2
           Case{0, {{0, 5, 1, 0}}, false, 2.05f, 5},
           Case{0, {{0.2f, 4, 3, 0.25f}}, false, 1.0f, 12},  // at 0.2, 0.45 and 0.7
           Case{0, {{0.2f, 4, 3, 0.25f}}, false, 0.5f, 8},
       }) {
    ParticleSystem& system = Make([&](ParticleSystem& s) {
      s.rate = c.rate;
      s.bursts = c.bursts;
      s.looping = c.looping;
      s.duration = 1;
    });
    // 2.05 s is 41 steps. The quotient is rounded because float division may land just under the
    // whole number, and a plain cast would then lose a step.
    Step(static_cast<int>(std::lround(c.seconds / 0.05f)), 0.05f);
    EXPECT_EQ(system.ParticleCount(), c.expected)
        << "rate " << c.rate << ", looping " << c.looping << ", after " << c.seconds << " s";
    system.GetObject().Destroy();
    Step();
  }
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLivesAndTheCapHolds) {
  ParticleSystem& system = Make([](ParticleSystem& s) {
    s.lifetime = Vec2(0.5f, 0.5f);
    s.rate = 100;
    s.maxParticles = 30;
  });
  // 0.2 s at 100 a second gives 20, still under the cap. Later the rate and the life of 0.5 s
  // would keep about 50 alive, so the 30 seen then is the cap at work.
  Step(4, 0.05f);
  EXPECT_EQ(system.ParticleCount(), 20);
  Step(10, 0.05f);
  EXPECT_EQ(system.ParticleCount(), 30);
  system.Stop();
  // 0.55 s is longer than one life, so even the youngest particle from before Stop is gone.
  Step(11, 0.05f);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleTest, StopClearRestartAndEmit) {
  ParticleSystem& system = Make([](ParticleSystem& s) { s.rate = 20; });
  Step(10, 0.05f);
  EXPECT_EQ(system.ParticleCount(), 10);
  system.Stop();
  Step(10, 0.05f);
  EXPECT_EQ(system.ParticleCount(), 10);  // they live on
  EXPECT_TRUE(system.IsAlive());
  // Emit still works on a stopped system: the 10 living particles become 13.
  system.Emit(3);
  EXPECT_EQ(system.ParticleCount(), 13);
  system.Clear();
  EXPECT_EQ(system.ParticleCount(), 0);
  // Set before Restart, so that the particles of the new run are born red.
  system.SetStartColor(Vec4(1, 0, 0, 1));
  system.Restart();
  Step(10, 0.05f);
  EXPECT_EQ(system.ParticleCount(), 10);
  for (const auto& particle : system.Particles()) EXPECT_EQ(particle.color, Vec4(1, 0, 0, 1));
}

TEST_F(ParticleTest, AFinishedSystemTakesItsStopAction) {
  for (StopAction action : {StopAction::None, StopAction::Disable, StopAction::Destroy}) {
    ParticleSystem& system = Make([&](ParticleSystem& s) {
      s.looping = false;
      s.duration = 0.2f;
      s.bursts = {{0, 3, 1, 0}};
      s.lifetime = Vec2(0.5f, 0.5f);
      s.stopAction = action;
    });
    // Held through a Ref because the Destroy action ends the object during a step, after which the
    // plain reference to the system must not be used.
    Ref<Object> object = &system.GetObject();
    // After 0.25 s the cycle of 0.2 s is over but the particles, with 0.5 s to live, are not. The
    // stop action has to wait for them.
    Step(5, 0.05f);
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->ActiveSelf());
    // 0.65 s in all is past the last death, so the action has been taken by now.
    Step(8, 0.05f);
    EXPECT_EQ(object.Alive(), action != StopAction::Destroy);
    if (object) {
      EXPECT_EQ(object->ActiveSelf(), action == StopAction::None);
      object->Destroy();
    }
    Step();
  }
}

TEST_F(ParticleTest, ShapesPlaceParticlesOnThemselves) {
  const Vec3 at(5, 1, -2);
  // Emits 50 particles and takes no step, so callers see them just as they were born. Thickness 0
  // keeps them on the surface and 1 lets them fill the shape.
  auto first = [&](ParticleShape shape, float thickness) {
    ParticleSystem& system = Make(
        [&](ParticleSystem& s) {
          s.shape = shape;
          s.radius = 2;
          s.thickness = thickness;
          s.speed = Vec2(1, 1);
          s.angle = 30;
        },
        at);
    system.Emit(50);
    return &system;
  };
  for (const auto& particle : first(ParticleShape::Ring, 1)->Particles()) {
    // Positions are relative to the object here, which is why they centre on zero although it
    // stands at (5, 1, -2). WorldPosition adds the object's place, as the sphere check below
    // shows.
    Vec3 offset = particle.position;
    EXPECT_NEAR(glm::length(offset), 2, 1e-4f);
    EXPECT_NEAR(offset.y, 0, 1e-5f);
    EXPECT_NEAR(glm::dot(glm::normalize(offset), particle.velocity), 1, 1e-4f);  // outwards
  }
  ParticleSystem* surface = first(ParticleShape::Sphere, 0);
  for (const auto& particle : surface->Particles()) {
    EXPECT_NEAR(glm::length(particle.position), 2, 1e-4f);
    EXPECT_NEAR(glm::length(surface->WorldPosition(particle) - at), 2, 1e-4f);
  }
  float nearest = 2;
  for (const auto& particle : first(ParticleShape::Sphere, 1)->Particles()) {
    EXPECT_LE(glm::length(particle.position), 2 + 1e-4f);
    nearest = std::min(nearest, glm::length(particle.position));
  }
  EXPECT_LT(nearest, 1.5f);  // a full sphere fills its inside too
  for (const auto& particle : first(ParticleShape::Cone, 1)->Particles()) {
    EXPECT_NEAR(particle.position.y, 0, 1e-5f);
    EXPECT_LE(glm::length(Vec2(particle.position.x, particle.position.z)), 2 + 1e-4f);
    // The speed is 1, so the velocity's y is the cosine of its angle from straight up. The clamp
    // keeps a value just above 1 from making acos return NaN.
    float turn = glm::degrees(std::acos(Clamp01(particle.velocity.y)));
    EXPECT_LE(turn, 30.01f);
  }
}

TEST_F(ParticleTest, AModelsSurfaceEmitsFromItsTrianglesInTheirCurrentPose) {
  // One thin square plate on a bone, posed one up and turned a quarter about z.
  ModelDescription description;
  ModelBone bone;
  bone.name = "Plate";
  description.bones = {bone};
  description.parts = {MakePart(ShapeKind::Box, Vec3(2, 0.001f, 2), Vec3(0), Vec4(1), "Plate")};
  Object& unit = scene().CreateObject("Unit");
  unit.transform.SetLocalPosition(Vec3(10, 0, 0));
  auto& renderer = unit.AddComponent<MeshRenderer>();
  renderer.SetModel(ModelBuilder::Build(description));
  // Bone 1 is the plate, since 0 is the skeleton's own. The quarter turn about z stands the
  // plate's x side, -1 to 1, along y, and the move up by one makes that 0 to 2.
  renderer.Pose().SetLocal(1, Vec3(0, 1, 0), EulerDegrees({0, 0, 90}));

  // WorldPosition must give the same places whichever space the particles are kept in.
  for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
    ParticleSystem& system = Make([&](ParticleSystem& s) {
      s.SetMeshRenderer(&renderer);
      s.space = space;
    });
    system.Emit(200);
    // Each starts at the far end of the other's range, so the checks after the loop pass only if
    // particles spread over nearly the whole width.
    float least = 1, most = -1;
    for (const auto& particle : system.Particles()) {
      // Turned upright: the plate now spans y 0..2 and z -1..1 at x = 10.
      Vec3 p = system.WorldPosition(particle);
      EXPECT_NEAR(p.x, 10, 0.01f);
      EXPECT_GE(p.y, -1e-3f);
      EXPECT_LE(p.y, 2 + 1e-3f);
      EXPECT_LE(std::abs(p.z), 1 + 1e-3f);
      least = std::min(least, p.z);
      most = std::max(most, p.z);
    }
    EXPECT_LT(least, -0.8f);
    EXPECT_GT(most, 0.8f);
    system.GetObject().Destroy();
  }
}

TEST_F(ParticleTest, ColourAndSizeFollowTheirCurvesOverLife) {
  ParticleSystem& system = Make([](ParticleSystem& s) {
    s.lifetime = Vec2(1, 1);
    s.size = Vec2(2, 2);
    s.startColor = Vec4(1, 1, 1, 1);
    s.colorOverLife = {Vec4(1, 1, 1, 1), Vec4(1, 0, 0, 0)};
    s.sizeOverLife = Curve::Linear(0, 1, 1, 0);
    s.speed = Vec2(0, 0);
    s.gravity = 1;
  });
  system.Emit(1);
  Step(1, 0.05f);
  // Ten steps of 0.05 s are half of a life of 1 s. The size curve gives 0.5, times 2 is 1; green
  // and alpha are halfway from 1 to 0, about 128 as a byte.
  Step(9, 0.05f);  // half its life
  std::vector<Billboard> billboards;
  system.AppendBillboards(billboards);
  ASSERT_EQ(billboards.size(), 1u);
  EXPECT_NEAR(billboards[0].size, 1, 1e-3f);
  EXPECT_NEAR(billboards[0].color[1], 128, 1);
  EXPECT_NEAR(billboards[0].color[3], 128, 1);
  // Falling more than 1 in half a second takes far more than one unit per second squared, so
  // gravity = 1 is a multiple of a stronger pull.
  EXPECT_LT(billboards[0].position.y, -1);  // it has fallen
}

}  // namespace
}  // namespace tamsel
