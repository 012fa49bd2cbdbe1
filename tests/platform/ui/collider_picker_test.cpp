// What the pointer reaches in the world: solid colliders under the screen point, nearest first;
// the sensing volumes around them let the ray through.

#include <gtest/gtest.h>

#include <vector>

#include "../physics/physics_fixture.h"
#include "platform/render/camera.h"
#include "platform/ui/collider_picker.h"

namespace tamsel::testing {
namespace {

class ColliderPicking : public PhysicsTest {};

TEST_F(ColliderPicking, ThePointerReachesSolidCollidersThroughTriggers) {
  Object& eye = Place("Camera", Vec3(0, 10, -10), Vec3(45, 0, 0));
  eye.tag = Name("MainCamera");
  Camera& camera = eye.AddComponent<Camera>();
  Object& near = Place("Near", Vec3(0, 0, -2));
  Box(near, Vec3(1, 1, 1));
  // Straight behind it along the ray.
  Object& far = Place("Far", Vec3(0, -1.25f, -1));
  Box(far, Vec3(0.5f, 0.5f, 0.5f));
  // A wide sensing sphere that the ray enters long before either box.
  Sphere(Place("Sense", Vec3(0, 0, 0)), 6, true);
  Step();

  Vec3 screen = camera.WorldToScreenPoint(near.transform.Position());
  std::vector<PickHit> hits;
  ColliderPicker().PickAll(Vec2(screen.x, screen.y), hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object.Get(), &near);
  EXPECT_EQ(hits[1].object.Get(), &far);
}

}  // namespace
}  // namespace tamsel::testing
