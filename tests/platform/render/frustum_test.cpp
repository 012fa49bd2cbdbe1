#include <gtest/gtest.h>

#include "platform/render/bounds.h"

namespace tamsel {
namespace {

TEST(Frustum, KeepsBoxesThatReachIntoTheViewAndDropsTheRest) {
  // Looking down -z from the origin, 90 degrees wide, from 1 to 100.
  Frustum frustum(glm::perspective(90 * Deg2Rad, 1.0f, 1.0f, 100.0f));
  struct Case {
    Vec3 min, max;
    bool seen;
  };
  for (const Case& c : {Case{{-1, -1, -11}, {1, 1, -9}, true},      // ahead
                        Case{{-1, -1, 9}, {1, 1, 11}, false},       // behind
                        Case{{30, -1, -11}, {32, 1, -9}, false},    // off to the right
                        Case{{10, -1, -11}, {32, 1, -9}, true},     // straddles the side
                        Case{{-1, -1, -130}, {1, 1, -110}, false},  // past the far plane
                        Case{{-1, 40, -30}, {1, 50, -20}, false}}) {
    EXPECT_EQ(frustum.Overlaps(Bounds{c.min, c.max}), c.seen) << c.min.x << " " << c.min.z;
  }
  EXPECT_FALSE(frustum.Overlaps(Bounds{}));
}

TEST(Bounds, ATransformedBoxHoldsEveryTransformedCorner) {
  Bounds box{Vec3(-1, 0, -2), Vec3(1, 3, 2)};
  Mat4 matrix =
      glm::translate(Mat4(1.0f), Vec3(5, 0, 0)) * glm::mat4_cast(EulerDegrees({0, 90, 0}));
  Bounds moved = box.Transformed(matrix);
  EXPECT_NEAR(moved.min.x, 3, 1e-5f);
  EXPECT_NEAR(moved.max.x, 7, 1e-5f);
  EXPECT_NEAR(moved.min.z, -1, 1e-5f);
  EXPECT_NEAR(moved.max.y, 3, 1e-5f);
}

}  // namespace
}  // namespace tamsel
