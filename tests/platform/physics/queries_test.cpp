/*
 * Checks the static Physics queries (rays, sphere overlaps, closest points and penetration) and
 * the layer names and masks they filter by. The tests place colliders through the fixture and
 * query at once, without stepping a frame, so a change of pose, activity or layer has to show in
 * the very next call. Table-driven tests share one scene across their cases, and where a leftover
 * collider could disturb a later case its object is switched off first. Expected numbers are
 * worked out by hand from size, scale and pose.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace tamsel {
namespace {

using Queries = testing::PhysicsTest;

// Compares each component on its own with a tolerance of 1e-4, since turned and normalized vectors
// carry rounding error. The label tells which case of a table failed.
void ExpectHitNear(const Vec3& actual, const Vec3& expected, const std::string& where) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << where;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << where;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << where;
}

// Describes one collider and the object that carries it. The flag picks the shape and thereby how
// the extent is read.
struct Placed {
  Vec3 position;
  Vec3 euler;
  Vec3 scale;
  bool box;
  Vec3 extent;  // box size, or (radius, 0, 0)
  Vec3 center;
};

// Every case gets its own object and ray, and checks the distance, normal, point and collider of
// the hit, or that there is none.
TEST_F(Queries, RaysFindTheSurfaceOfScaledAndTurnedVolumes) {
  struct Case {
    const char* name;
    Placed placed;
    Vec3 origin, direction;
    float maxDistance;
    // Empty means that the ray must miss; the normal of such a case is never compared.
    std::optional<float> distance;
    Vec3 normal;
  };
  const Vec3 none(0), one(1), ahead(0, 0, 1);
  // A sphere grows by its largest scale: 0.5 * 3 = 1.5, so the hit is at 5 - 1.5 = 3.5. A centre
  // offset is scaled too: 5 + 1 * 2 - 0.5 * 2 = 6. A box of height 4 turned 90 degrees about x
  // reaches 2 towards the ray: 5 - 2 = 3. The slanted ray falls 3 and advances 3 before it meets
  // the flat box, which gives sqrt(9 + 9). A ray that starts inside a volume reports no hit on it.
  const Case cases[] = {
      {"sphere",
       {{0, 0, 5}, none, one, false, {1, 0, 0}, none},
       none,
       ahead,
       100,
       4.0f,
       {0, 0, -1}},
      {"sphere by its largest scale",
       {{0, 0, 5}, none, {1, 3, 2}, false, {0.5f, 0, 0}, none},
       none,
       ahead,
       100,
       3.5f,
       {0, 0, -1}},
      {"sphere with a scaled centre",
       {{0, 0, 5}, none, {2, 2, 2}, false, {0.5f, 0, 0}, {0, 0, 1}},
       none,
       ahead,
       100,
       6.0f,
       {0, 0, -1}},
      {"box", {{0, 0, 5}, none, one, true, {1, 4, 1}, none}, none, ahead, 100, 4.5f, {0, 0, -1}},
      {"box turned on its side",
       {{0, 0, 5}, {90, 0, 0}, one, true, {1, 4, 1}, none},
       none,
       ahead,
       100,
       3.0f,
       {0, 0, -1}},
      {"box stretched",
       {{0, 0, 10}, none, {2, 2, 6}, true, one, none},
       none,
       ahead,
       100,
       7.0f,
       {0, 0, -1}},
      {"box turned, hit on its side",
       {{0, 0, 0}, {0, 90, 0}, one, true, {1, 1, 4}, none},
       {-5, 0, 0},
       {1, 0, 0},
       100,
       3.0f,
       {-1, 0, 0}},
      {"flat box from above",
       {{0, 0, 0}, none, one, true, {4, 0, 4}, none},
       {1, 5, 1},
       {0, -1, 0},
       100,
       5.0f,
       {0, 1, 0}},
      {"flat box from below",
       {{0, 0, 0}, none, one, true, {4, 0, 4}, none},
       {1, -5, 1},
       {0, 1, 0},
       100,
       5.0f,
       {0, -1, 0}},
      {"flat box at a slant",
       {{0, 2, 0}, none, {3, 1, 3}, true, {2, 0, 2}, none},
       {0, 5, -3},
       {0, -1, 1},
       100,
       std::sqrt(18.0f),
       {0, 1, 0}},
      {"passes beside",
       {{0, 0, 5}, none, one, true, {1, 1, 1}, none},
       {3, 0, 0},
       ahead,
       100,
       std::nullopt,
       none},
      {"beyond the reach",
       {{0, 0, 5}, none, one, false, {1, 0, 0}, none},
       none,
       ahead,
       3.9f,
       std::nullopt,
       none},
      {"starts inside the sphere",
       {{0, 0, 0}, none, one, false, {1, 0, 0}, none},
       none,
       ahead,
       100,
       std::nullopt,
       none},
      {"starts inside the box",
       {{0, 0, 0}, none, one, true, {2, 2, 2}, none},
       none,
       ahead,
       100,
       std::nullopt,
       none},
      {"behind the origin",
       {{0, 0, -5}, none, one, false, {1, 0, 0}, none},
       none,
       ahead,
       100,
       std::nullopt,
       none},
  };
  for (const Case& c : cases) {
    const Placed& p = c.placed;
    Object& object = Place(c.name, p.position, p.euler, p.scale);
    // The two helpers return different types, so both arms are cast to the common base to let the
    // conditional yield one reference.
    Collider& collider = p.box ? static_cast<Collider&>(Box(object, p.extent))
                               : static_cast<Collider&>(Sphere(object, p.extent.x));
    collider.center = p.center;
    std::optional<RaycastHit> hit = Physics::Raycast(Ray(c.origin, c.direction), c.maxDistance);
    // This must stop the test on a mismatch, because the block below dereferences the expected
    // distance once there is a hit.
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.name;
    if (hit) {
      EXPECT_NEAR(hit->distance, *c.distance, 1e-4f) << c.name;
      ExpectHitNear(hit->normal, c.normal, c.name);
      // The direction may have any length, while distances are in world units. The slanted case
      // goes from (0, 5, -3) along (0, -1, 1) / sqrt(2) for sqrt(18), which ends at (0, 2, 0).
      ExpectHitNear(hit->point, c.origin + glm::normalize(c.direction) * *c.distance, c.name);
      EXPECT_EQ(hit->collider, &collider) << c.name;
    }
    object.SetActive(false);  // out of the way of the next case
  }
}

TEST_F(Queries, ChildrenFollowTheirParentsPlacement) {
  Object& parent = Place("parent", {0, 0, 10}, {0, 90, 0}, Vec3(2));
  Object& child = Place("child", {1, 0, 0}, Vec3(0), Vec3(1), &parent);
  Sphere(child, 0.5f);
  // Local x of a parent turned 90 degrees about y points along world -z, doubled by its scale.
  auto hit = Physics::Raycast(Ray(Vec3(0), Vec3(0, 0, 1)));
  ASSERT_TRUE(hit);
  // The child's centre lands at z = 10 - 1 * 2 = 8 and its radius doubles to 1, so the near
  // surface is at 7.
  EXPECT_NEAR(hit->distance, 7.0f, 1e-4f);
  // Only the parent moves, yet the child's collider must follow at once: 20 - 2 - 1 = 17.
  parent.transform.SetLocalPosition({0, 0, 20});
  EXPECT_NEAR(Physics::Raycast(Ray(Vec3(0), Vec3(0, 0, 1)))->distance, 17.0f, 1e-4f);
}

TEST_F(Queries, RaycastAllSortsByDistanceAndMasksLayers) {
  std::vector<Collider*> made;
  // The spheres are made out of distance order, so that hits in creation order would fail the
  // checks below.
  for (float z : {9.0f, 3.0f, 6.0f, 12.0f}) made.push_back(&Sphere(Place("s", {0, 0, z}), 1));
  made[3]->GetObject().SetLayer(4);
  made[2]->isTrigger = true;

  // The mask takes out the sphere at 12. The trigger at 6 stays, because triggers are reported
  // unless the call asks to ignore them.
  auto hits = Physics::RaycastAll(Ray(Vec3(0), Vec3(0, 0, 1)), 100, ~Layers::Bit(4));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, made[1]);
  EXPECT_EQ(hits[1].collider, made[2]);
  EXPECT_EQ(hits[2].collider, made[0]);

  // Now all layers count but the trigger drops out, which leaves the spheres at 9, 3 and 12.
  auto solid =
      Physics::RaycastAll(Ray(Vec3(0), Vec3(0, 0, 1)), 100, Layers::All, QueryTriggers::Ignore);
  EXPECT_EQ(solid.size(), 3u);
  // Three nearer spheres lie on the same line, so the mask must be applied before the nearest hit
  // is chosen.
  EXPECT_EQ(Physics::Raycast(Ray(Vec3(0), Vec3(0, 0, 1)), 100, Layers::Bit(4))->collider, made[3]);
  EXPECT_FALSE(Physics::Raycast(Ray(Vec3(0), Vec3(0, 0, 1)), 100, Layers::Bit(7)));
}

TEST_F(Queries, OverlapSphereFiltersAndReportsInCreationOrder) {
  // Free a slot first, so that a later collider lands before an earlier one in storage.
  Object& scratch = Place("scratch", {50, 0, 0});
  Sphere(scratch, 1);
  Collider& a = Sphere(Place("a", {1, 0, 0}), 0.5f);
  scratch.SetActive(false);
  // The box spans z from 0.7 to 1.7: its centre is outside the query sphere of radius 1, but its
  // near edge is inside.
  Collider& b = Box(Place("b", {0, 0, 1.2f}), {1, 0, 1});  // flat, its edge within reach
  Collider& trigger = Sphere(Place("trigger", {0, 0, -1}), 0.5f, true);
  Collider& masked = Sphere(Place("masked", {0, 1, 0}), 0.5f);
  masked.GetObject().SetLayer(9);
  // The nearest point of this one is 4.5 away, so it must be missing from all the results below.
  Sphere(Place("far", {5, 0, 0}), 0.5f);

  auto found = Physics::OverlapSphere(Vec3(0), 1);
  EXPECT_EQ(found, (std::vector<Collider*>{&a, &b, &trigger, &masked}));
  // The layer mask removes one collider and the trigger setting another; the two filters work
  // together.
  EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 1, ~Layers::Bit(9), QueryTriggers::Ignore),
            (std::vector<Collider*>{&a, &b}));

  a.SetEnabled(false);
  b.GetObject().Destroy();  // gone from queries at once, though it lives to the frame's end
  EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 1), (std::vector<Collider*>{&trigger, &masked}));
  // Enabling it again must bring it back to its old place at the front, since the order follows
  // creation and not the time of enabling.
  a.SetEnabled(true);
  EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 1).front(), &a);
}

// A point outside maps to the nearest point of the surface, and a point inside comes back
// unchanged.
TEST_F(Queries, ClosestPointIsOnTheSurfaceOrThePointItself) {
  Collider& box = Box(Place("box", {10, 0, 0}, {0, 90, 0}), {2, 2, 6});
  Collider& sphere = Sphere(Place("sphere", {0, 0, 0}, Vec3(0), Vec3(2)), 1);
  struct Case {
    Collider* collider;
    Vec3 point, expected;
  };
  // The turned box covers x from 7 to 13 and y and z from -1 to 1, so (10, 5, 5) is clamped to
  // (10, 1, 1). The sphere's radius is 1 * 2 = 2, so (0, 1, 0) lies inside it.
  const Case cases[] = {
      {&box, {0, 0, 0}, {7, 0, 0}},  // the box is long along x once turned
      {&box, {10, 5, 5}, {10, 1, 1}},  {&box, {10.5f, 0, 0}, {10.5f, 0, 0}},
      {&sphere, {0, 0, 5}, {0, 0, 2}}, {&sphere, {0, 1, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    ExpectHitNear(Physics::ClosestPoint(*c.collider, c.point), c.expected, c.collider->Path());
  }
}

// The result tells how far, and in which direction, the first collider must move to leave the
// second. Swapping the two bodies therefore turns the direction round.
TEST_F(Queries, PenetrationAtGivenPosesGivesTheWayOut) {
  // One body of a case: a sphere of radius `size.x` or a box of extents `size`, on an object of
  // `scale`, posed at `position`.
  struct Body {
    bool box;
    Vec3 size, position, scale;
  };
  auto sphere = [](float radius, Vec3 position, Vec3 scale = Vec3(1)) {
    return Body{false, {radius, 0, 0}, position, scale};
  };
  auto box = [](Vec3 extents, Vec3 position, Vec3 scale = Vec3(1)) {
    return Body{true, extents, position, scale};
  };
  struct Case {
    const char* name;
    Body a, b;
    // Empty means that the bodies don't overlap. Zero is different: flat boxes in one plane do
    // give a result, with no depth.
    std::optional<float> distance;
    Vec3 direction;
  };
  const Vec3 origin(0), cube(2);
  // Spheres overlap by the sum of their radii less the distance of their centres: 1 + 1 - 1.5 =
  // 0.5. A sphere centred inside a box leaves by the nearest face: 0.2 to the face plus its radius
  // 0.5 is 0.7. Two boxes part along the axis of least overlap: 2 - 1.5 = 0.5 on x against 2 - 0.2
  // = 1.8 on y. The stretched box has a half length of 2, so 2 + 0.5 - 2.25 = 0.25.
  const Case cases[] = {
      {"spheres", sphere(1, origin), sphere(1, {1.5f, 0, 0}), 0.5f, {-1, 0, 0}},
      {"spheres apart", sphere(1, origin), sphere(1, {2.5f, 0, 0}), std::nullopt, {}},
      {"scaled sphere", sphere(1, origin, Vec3(2)), sphere(1, {2.5f, 0, 0}), 0.5f, {-1, 0, 0}},
      {"sphere on a flat box", sphere(1, {0, 0.5f, 0}), box({4, 0, 4}, origin), 0.5f, {0, 1, 0}},
      {"sphere in a flat box", sphere(1, origin), box({4, 0, 4}, origin), 1.0f, {0, 1, 0}},
      {"sphere inside a box", sphere(0.5f, {0.8f, 0, 0}), box(cube, origin), 0.7f, {1, 0, 0}},
      {"box and sphere", box(cube, origin), sphere(1, {1.5f, 0, 0}), 0.5f, {-1, 0, 0}},
      {"boxes", box(cube, origin), box(cube, {1.5f, 0.2f, 0}), 0.5f, {-1, 0, 0}},
      {"boxes apart", box(cube, origin), box(cube, {2.1f, 0, 0}), std::nullopt, {}},
      {"flat boxes side by side",
       box({2, 0, 2}, origin),
       box({2, 0, 2}, {1.5f, 0, 0}),
       0.0f,
       {0, -1, 0}},
      {"stretched box",
       box(Vec3(1), origin, {4, 1, 1}),
       box(Vec3(1), {2.25f, 0, 0}),
       0.25f,
       {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    // The objects stand far apart: only the poses given count, with the objects' own scales.
    auto make = [this](const char* name, float y, const Body& body) -> Collider& {
      Object& object = Place(name, {0, y, 0}, Vec3(0), body.scale);
      if (body.box) return Box(object, body.size);
      return Sphere(object, body.size.x);
    };
    Collider& ca = make("a", 100, c.a);
    Collider& cb = make("b", -100, c.b);
    Quat still(1, 0, 0, 0);
    auto result = Physics::ComputePenetration(ca, c.a.position, still, cb, c.b.position, still);
    ASSERT_EQ(result.has_value(), c.distance.has_value()) << c.name;
    if (result) {
      EXPECT_NEAR(result->distance, *c.distance, 1e-4f) << c.name;
      // At zero depth the direction is left unchecked; only the distance has to match.
      if (*c.distance > 0) ExpectHitNear(result->direction, c.direction, c.name);
    }
    ca.GetObject().SetActive(false);
    cb.GetObject().SetActive(false);
  }
}

TEST_F(Queries, PenetrationFollowsTheGivenRotation) {
  Collider& bar = Box(Place("bar", Vec3(0)), {6, 1, 1});
  Collider& ball = Sphere(Place("ball", Vec3(0)), 0.5f);
  Quat still(1, 0, 0, 0);
  // Unturned, the bar reaches just 0.5 along z, and with the ball's radius of 0.5 that falls well
  // short of 2.8.
  EXPECT_TRUE(Physics::ComputePenetration(bar, Vec3(0), still, ball, {0, 0, 2.8f}, still) ==
              std::nullopt);
  auto turned = Physics::ComputePenetration(bar, Vec3(0), EulerDegrees({0, 90, 0}), ball,
                                            {0, 0, 2.8f}, still);
  ASSERT_TRUE(turned);
  // The ball's centre is inside, 0.2 from the bar's end: the bar backs off that and the radius.
  EXPECT_NEAR(turned->distance, 0.7f, 1e-4f);
  ExpectHitNear(turned->direction, {0, 0, -1}, "turned bar");
}

TEST_F(Queries, LayersAreNamedOnceAndMaskedByName) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  // Looking up an unknown name gives -1, whereas building a mask from one throws, as checked
  // below.
  EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
  Layers::SetName(12, "TestGround");
  Layers::SetName(13, "TestUnits");
  EXPECT_EQ(Layers::NameToLayer("TestGround"), 12);
  EXPECT_EQ(Layers::LayerToName(13), "TestUnits");
  EXPECT_EQ(Layers::Mask({"TestGround", "TestUnits"}), (1u << 12) | (1u << 13));
  EXPECT_THROW(Layers::Mask({"TestGrund"}), ArgumentError);
  // The name already belongs to layer 12, and a name may stand for one layer only.
  EXPECT_THROW(Layers::SetName(14, "TestGround"), ArgumentError);
  EXPECT_THROW(Layers::SetName(32, "TooHigh"), ArgumentError);
  Layers::SetName(12, "");
  Layers::SetName(13, "");
}

}  // namespace
}  // namespace tamsel
