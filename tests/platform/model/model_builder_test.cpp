/*
 * Builds small models from described parts and bones and checks the resulting meshes, then poses
 * skeletons by hand and checks their skin matrices. The builder tests go through
 * ModelBuilder::Build, which gives a mesh and a skeleton or throws an ArgumentError naming the
 * entry at fault. The skeleton tests add bones directly, parent before child, under the bone 0
 * that a skeleton starts with.
 */
#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "platform/model/model_builder.h"

namespace tamsel {
namespace {

// The parent is given by name and must stand earlier in the bone list. The angles are in degrees.
ModelBone Bone(const char* name, const char* parent, const Vec3& at, const Vec3& euler = Vec3(0)) {
  ModelBone bone;
  bone.name = name;
  bone.parent = parent;
  bone.position = at;
  bone.rotation = euler;
  return bone;
}

// Profile points are radius and height. The widest radius, 0.8, makes the solid 1.6 across, and
// heights from -1 to 1 make it 2 tall, which is the extent the shape test expects.
ModelPart Lathe() {
  ModelPart part = MakePart(ShapeKind::Lathe, Vec3(1), Vec3(0), Vec4(1));
  part.profile = {Vec2(0, -1), Vec2(0.8f, -0.5f), Vec2(0.5f, 0.6f), Vec2(0.3f, 1)};
  return part;
}

TEST(ModelBuilder, EveryShapeFillsItsSizeAndFacesOutwards) {
  struct Case {
    ModelPart part;
    Vec3 extent;  // of the solid's bounds
  };
  // Three different sizes and a place away from the origin make swapped axes or a forgotten offset
  // show up.
  const Vec3 at(1, 2, 3), size(2, 4, 6);
  for (const Case& c : {Case{MakePart(ShapeKind::Box, size, at, Vec4(1)), size},
                        Case{MakePart(ShapeKind::Sphere, size, at, Vec4(1)), size},
                        Case{MakePart(ShapeKind::Cone, size, at, Vec4(1)), size},
                        Case{MakePart(ShapeKind::Cylinder, size, at, Vec4(1)), size},
                        Case{Lathe(), Vec3(1.6f, 2, 1.6f)}}) {
    ModelDescription description;
    description.parts = {c.part};
    Model model = ModelBuilder::Build(description);
    const Mesh& mesh = *model.mesh;
    ASSERT_GT(mesh.TriangleCount(), 4u);
    const Bounds& bounds = mesh.GetBounds();
    // A tenth of slack leaves room for round shapes, whose flat facets can fall a little short of
    // the full width.
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(bounds.Size()[axis], c.extent[axis], 0.1f * c.extent[axis]) << axis;
    }
    // A convex solid: every face's normal points away from its centre, and so does its winding.
    Vec3 centre = bounds.Center();
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
      const MeshVertex& a = mesh.vertices[mesh.indices[t]];
      const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
      const MeshVertex& d = mesh.vertices[mesh.indices[t + 2]];
      Vec3 faceCentre = (a.position + b.position + d.position) / 3.0f;
      // The cross product points to the side from which the corners run counter-clockwise. Its
      // sign must agree with the stored normal, or lighting and face culling would disagree about
      // which side is the front.
      Vec3 winding = glm::cross(b.position - a.position, d.position - a.position);
      ASSERT_GT(glm::dot(a.normal, faceCentre - centre), 0) << static_cast<int>(c.part.shape);
      ASSERT_GT(glm::dot(winding, a.normal), 0) << static_cast<int>(c.part.shape);
    }
  }
}

TEST(ModelBuilder, PartsSitInTheirBonesSpaceAndCarryColourAndBone) {
  ModelDescription description;
  description.bones = {Bone("Body", "", Vec3(0, 1, 0)),
                       Bone("Arm", "Body", Vec3(0.5f, 0, 0), Vec3(0, 0, 90))};
  description.parts = {
      MakePart(ShapeKind::Box, Vec3(0.2f), Vec3(0), Vec4(1, 0, 0, 1), "Body"),
      MakePart(ShapeKind::Box, Vec3(0.2f), Vec3(1, 0, 0), Vec4(0, 0, 1, 1), "Arm")};
  Model model = ModelBuilder::Build(description);
  // Two bones were described; the third is the skeleton's own bone 0.
  ASSERT_EQ(model.skeleton->Count(), 3);
  const int arm = model.skeleton->Find(Name("Arm"));
  int red = 0, blue = 0;
  for (const MeshVertex& vertex : model.mesh->vertices) {
    // Colours are stored as bytes, so a channel of 1 becomes 255, and red tells the body's box
    // from the arm's.
    if (vertex.color[0] == 255) {
      ++red;
      EXPECT_EQ(vertex.bone, model.skeleton->Find(Name("Body")));
      // The box reaches 0.1 to each side of its centre; the extra 0.01 is for rounding.
      EXPECT_NEAR(vertex.position.y, 1, 0.11f);
    } else {
      ++blue;
      EXPECT_EQ(vertex.color[2], 255);
      EXPECT_EQ(vertex.bone, arm);
      // One along the arm, which is turned 90 degrees about z, is straight up from the shoulder.
      EXPECT_NEAR(vertex.position.x, 0.5f, 0.11f);
      EXPECT_NEAR(vertex.position.y, 2, 0.11f);
    }
  }
  // Six faces of two triangles with three corners each make 36, so this holds only while triangles
  // do not share vertices.
  EXPECT_EQ(red, 36);
  EXPECT_EQ(blue, 36);
}

TEST(ModelBuilder, ErrorsNameThePartOrBoneAtFault) {
  struct Case {
    std::vector<ModelBone> bones;
    std::vector<ModelPart> parts;
    const char* message;
  };
  ModelPart noProfile = MakePart(ShapeKind::Lathe, Vec3(1), Vec3(0), Vec4(1));
  // Part numbers count from 0, so the misspelt bone on the second part is reported as part 1. The
  // "Hand" case has a parent that is not in the list at all.
  for (const Case& c :
       {Case{{},
             {MakePart(ShapeKind::Box, Vec3(1), Vec3(0), Vec4(1)),
              MakePart(ShapeKind::Box, Vec3(1), Vec3(0), Vec4(1), "Hed")},
             "model part 1: no bone named \"Hed\""},
        Case{{Bone("Hand", "Arm", Vec3(0))},
             {},
             "model bone \"Hand\": no bone named \"Arm\" before it"},
        Case{{},
             {MakePart(ShapeKind::Box, Vec3(1, 0, 1), Vec3(0), Vec4(1))},
             "model part 0: its size must be positive"},
        Case{{}, {noProfile}, "model part 0: a lathe needs two profile points or more"}}) {
    ModelDescription description;
    description.bones = c.bones;
    description.parts = c.parts;
    try {
      ModelBuilder::Build(description);
      // Reached only if Build returns. An exception of another type is not caught here and fails
      // the test by itself.
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const ArgumentError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// A skin matrix takes a point from its place at rest to its place in the pose, so in the rest pose
// each one is the identity.
TEST(SkeletonPose, SkinMatricesMoveABonesVerticesWithItAndItsChildren) {
  Skeleton skeleton;
  int body = skeleton.Add(Name("Body"), 0, Vec3(0, 1, 0), Quat(1, 0, 0, 0));
  int arm = skeleton.Add(Name("Arm"), body, Vec3(1, 0, 0), Quat(1, 0, 0, 0));
  SkeletonPose pose(skeleton);
  for (const Mat4& skin : pose.SkinMatrices()) EXPECT_EQ(skin, Mat4(1.0f));

  // Turning the body a quarter about y carries the hand (at rest at x = 2, y = 1) to z = -2.
  pose.SetLocalRotation(body, glm::angleAxis(90 * Deg2Rad, Vec3(0, 1, 0)));
  // The body's axis stands at x = 0, so the hand is 2 away from it, and a quarter turn about y
  // swings +x round to -z. The arm's own rotation was not touched: its matrix changes because its
  // parent turned.
  Vec3 hand = Vec3(pose.SkinMatrices()[arm] * Vec4(2, 1, 0, 1));
  EXPECT_NEAR(hand.x, 0, 1e-5f);
  EXPECT_NEAR(hand.y, 1, 1e-5f);
  EXPECT_NEAR(hand.z, -2, 1e-5f);
  EXPECT_EQ(pose.SkinMatrices()[0], Mat4(1.0f));
  pose.Reset();
  EXPECT_EQ(pose.SkinMatrices()[arm], Mat4(1.0f));
}

TEST(Skeleton, RefusesMoreBonesThanTheShaderHolds) {
  Skeleton skeleton;
  // Starts at 1 because bone 0 already takes one of the MaxBones places. The loop fills the rest,
  // and the next Add must throw.
  for (int i = 1; i < Skeleton::MaxBones; ++i)
    skeleton.Add(Name("B" + std::to_string(i)), 0, Vec3(0), Quat(1, 0, 0, 0));
  EXPECT_THROW(skeleton.Add(Name("OneTooMany"), 0, Vec3(0), Quat(1, 0, 0, 0)), ArgumentError);
}

}  // namespace
}  // namespace tamsel
