/*
 * Checks the camera's conversions between world, screen and viewport, and the choice of the main
 * camera. The tests place cameras in the fixture's scene and compare results with positions worked
 * out by hand, or convert there and back. With no rotation the camera looks along +z, and the z of
 * a screen point is the distance ahead of it.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "support/engine_fixture.h"

namespace tamsel::testing {
namespace {

class CameraTest : public EngineTest {
 protected:
  // The scene's object carries the camera, so the reference is good only until that object is
  // destroyed.
  Camera& MakeCamera(const Vec3& at, const Vec3& euler, const char* tag = "") {
    Object& object = scene().CreateObject("Camera");
    object.tag = Name(tag);
    object.transform.SetLocalPosition(at);
    object.transform.SetLocalEulerAngles(euler);
    return object.AddComponent<Camera>();
  }
};

void ExpectPointNear(const Vec3& actual, const Vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, ScreenPointsUseYUpPixelsAndForwardDistance) {
  host().screenSize = Vec2(800, 600);
  Camera& camera = MakeCamera(Vec3(1, 2, 3), Vec3(0));
  camera.fieldOfView = 90;
  // The point lies 10 straight ahead, so it lands in the middle of 800 by 600 with a depth of 10.
  ExpectPointNear(camera.WorldToScreenPoint(Vec3(1, 2, 13)), Vec3(400, 300, 10), 1e-3f);
  // At 90 degrees, a point as far up as it is ahead lies on the top edge; right is +x.
  ExpectPointNear(camera.WorldToScreenPoint(Vec3(1, 12, 13)), Vec3(400, 600, 10), 1e-2f);
  EXPECT_GT(camera.WorldToScreenPoint(Vec3(3, 2, 13)).x, 400);
  ExpectPointNear(camera.WorldToViewportPoint(Vec3(1, 2, 13)), Vec3(0.5f, 0.5f, 10), 1e-4f);
}

TEST_F(CameraTest, ScreenAndWorldConversionsAreInverses) {
  Camera& camera = MakeCamera(Vec3(0, 20, -18), Vec3(50, 15, 0));
  camera.fieldOfView = 40;
  for (const Vec3 world : {Vec3(0, 0, 0), Vec3(-6, 0, 4), Vec3(5, 2, 9), Vec3(3, -1, -3)}) {
    Vec3 screen = camera.WorldToScreenPoint(world);
    ExpectPointNear(camera.ScreenToWorldPoint(screen), world, 1e-3f);
    // The ray through that pixel passes through the point.
    Ray ray = camera.ScreenPointToRay(Vec2(screen));
    Vec3 toPoint = world - ray.origin;
    // The cross product vanishes only where the two are parallel, and the dot product below rules
    // out a point behind the origin.
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, toPoint)), 0, 1e-3f) << world.x;
    EXPECT_GT(glm::dot(ray.direction, toPoint), 0);
  }
}

TEST_F(CameraTest, ViewportRaysStartOnTheNearPlaneAndSpreadWithTheFieldOfView) {
  Camera& camera = MakeCamera(Vec3(0), Vec3(0));
  camera.nearClip = 0.5f;
  camera.fieldOfView = 60;
  Ray centre = camera.ViewportPointToRay(Vec2(0.5f));
  ExpectPointNear(centre.origin, Vec3(0, 0, 0.5f), 1e-5f);
  ExpectPointNear(centre.direction, Vec3(0, 0, 1), 1e-5f);
  // The top edge is half of the 60 degrees away from the centre.
  Ray top = camera.ViewportPointToRay(Vec2(0.5f, 1));
  EXPECT_NEAR(std::atan2(top.direction.y, top.direction.z) * Rad2Deg, 30, 1e-3f);
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneElseTheFirstEnabled) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& first = MakeCamera(Vec3(0), Vec3(0));
  Camera& tagged = MakeCamera(Vec3(0), Vec3(0), "MainCamera");
  EXPECT_EQ(Camera::Main(), &tagged);
  // A disabled camera does not count even with the tag, so the choice falls back to the untagged
  // one.
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &first);
  first.GetObject().Destroy();
  // Destruction takes effect in the step. What remains is the disabled camera, hence none.
  Step();
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace tamsel::testing
