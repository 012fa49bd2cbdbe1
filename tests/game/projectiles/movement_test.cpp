// Projectiles flying at their destination collider, straight or in an arc, and buff markers.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/hierarchy/hm_behaviour.h"
#include "game/projectiles/buff_debuff.h"
#include "game/projectiles/movement.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "support/game_fixture.h"

namespace tamsel::testing {
namespace {

// Flies shots at sphere colliders frame by frame and checks where they end up, then toggles a buff
// marker and counts its particle objects. `Target` and `Shot` build the scene, and `Step` advances
// it by a chosen frame time. `MDirect` and `BuffDebuff` go onto an inactive object and are filled
// in before it is activated, so that they are enabled with their settings in place.
class MovementTest : public GameTest {
 protected:
  SphereCollider& Target(const Vec3& position) {
    Object& object = scene().CreateObject("Target");
    object.transform.SetPosition(position);
    return object.AddComponent<SphereCollider>();  // radius 0.5
  }
  MDirect& Shot(const Vec3& position, SphereCollider* target, float speed, Curve arc = {}) {
    Object& object = scene().CreateObject("Shot");
    object.SetActive(false);
    object.transform.SetPosition(position);
    MDirect& movement = object.AddComponent<MDirect>();
    movement.speed_Unsafe = speed;
    movement.yOffset = std::move(arc);
    if (target) movement.destination = Ref<Collider>(target);
    movement.destinationFunc = [] { return nullptr; };
    object.SetActive(true);
    return movement;
  }
  // One NaN or infinite component makes its whole sum non-finite, so one test each covers position
  // and rotation.
  static bool Finite(const Transform& transform) {
    Vec3 p = transform.Position();
    Quat r = transform.Rotation();
    return std::isfinite(p.x + p.y + p.z) && std::isfinite(r.w + r.x + r.y + r.z);
  }
};

TEST_F(MovementTest, StraightFlightStopsOnTheClosestPointWithoutOvershooting) {
  SphereCollider& target = Target(Vec3(10, 0, 0));
  MDirect& shot = Shot(Vec3(9, 0, 0), &target, 20);
  // The frame is worth 20 * 0.05 = 1 unit, but the sphere's surface lies only 0.5 away, at x = 10
  // - 0.5; an unclamped step would end at x = 10.
  Step(1, 0.05f);
  EXPECT_EQ(shot.GetObject().transform.Position(), Vec3(9.5f, 0, 0));
  EXPECT_FLOAT_EQ(shot.effectiveSpeed, 20);
  Step(3, 0.05f);
  EXPECT_EQ(shot.GetObject().transform.Position(), Vec3(9.5f, 0, 0));
  EXPECT_TRUE(Finite(shot.GetObject().transform));
}

TEST_F(MovementTest, AShotWithNoDestinationOrStartingOnItStaysFinite) {
  MDirect& lost = Shot(Vec3(1, 2, 3), nullptr, 20);
  // `MDirect` is gone from this object after the steps, so the later checks go through the object
  // and leave `lost` alone.
  Ref<Object> lostObject(&lost.GetObject());
  SphereCollider& target = Target(Vec3(5, 0, 0));
  // Starting at the collider's centre leaves no distance to cover, where a direction or a progress
  // fraction could become 0 / 0.
  MDirect& straight = Shot(Vec3(5, 0, 0), &target, 20);
  MDirect& arc = Shot(Vec3(5, 0, 0), &target, 20, Curve::Linear(0, 0, 1, 2));
  Step(2, 0.05f);
  // The lost one stays where it is and lets go of its flight.
  EXPECT_EQ(lostObject->transform.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(lostObject->GetComponent<MDirect>(), nullptr);
  EXPECT_TRUE(Finite(lostObject->transform));
  EXPECT_TRUE(Finite(straight.GetObject().transform));
  EXPECT_TRUE(Finite(arc.GetObject().transform));
}

TEST_F(MovementTest, AnArcsHeightOnlyMovesForward) {
  SphereCollider& target = Target(Vec3(20, 0, 0));
  // Up to 3 at the middle of the flight and down again.
  MDirect& shot =
      Shot(Vec3(0, 0, 0), &target, 10, Curve({{0, 0, 0, 0}, {0.5f, 3, 0, 0}, {1, 0, 0, 0}}));
  // Six frames at speed 10 are worth 6 of the 19.5 units to the surface, still on the rising half
  // of the curve.
  Step(6, 0.1f);
  float height = shot.GetObject().transform.Position().y;
  EXPECT_GT(height, 0.5f);
  // The target runs off faster than the shot: the height holds at the furthest progress.
  for (int i = 0; i < 5; ++i) {
    // The gap grows by 30 a frame while the shot gains about 1, so the fraction flown shrinks; a
    // height read from it directly would sink.
    target.GetObject().transform.Translate(Vec3(30, 0, 0));
    Step(1, 0.1f);
    EXPECT_NEAR(shot.GetObject().transform.Position().y, height, 1e-4f) << i;
  }
  EXPECT_TRUE(Finite(shot.GetObject().transform));
}

TEST_F(MovementTest, ABuffMarkerShowsOneParticleObjectWhileEnabled) {
  Object& carrier = scene().CreateObject("Carrier");
  carrier.AddComponent<HMBehaviour>();
  Object& marker = scene().CreateObject("Burn", &carrier);
  marker.SetActive(false);
  BuffDebuff& buff = marker.AddComponent<BuffDebuff>();
  buff.particles_Unsafe = TemplateRef{Name("units/shot")};
  buff.particlePosition_Unsafe = Vec3(0, 1, 0);
  buff.particleTransformInLocalSpace_Unsafe = true;
  marker.SetActive(true);
  auto shown = [&carrier] {
    int count = 0;
    // Counts the carrier's children, not the marker's, and skips those already being destroyed.
    for (Object* child : carrier.Children())
      count += child->GetName() == "shot" && !child->Destroying();
    return count;
  };
  EXPECT_EQ(shown(), 0);
  Step();
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(buff.SpawnedParticles()->transform.LocalPosition(), Vec3(0, 1, 0));
  EXPECT_EQ(buff.dest, buff.hm);
  for (int i = 0; i < 2; ++i) {
    // Off and on with no frame between must still leave one particle object, not two.
    buff.SetEnabled(false);
    buff.SetEnabled(true);
    Step();
    EXPECT_EQ(shown(), 1) << i;
  }
  marker.SetActive(false);
  Step();
  EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace tamsel::testing
