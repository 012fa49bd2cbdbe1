/*
 * Checks how keys are sampled and how a clip poses a skeleton, with no engine or scene. SampleKeys
 * is tried alone for each interpolation; then whole clips are sampled, which wraps or clamps the
 * time and fills a pose that is indexed like the skeleton's bones.
 */
#include "platform/animation/clip.h"

#include <gtest/gtest.h>

#include "platform/model/skeleton.h"

namespace tamsel {
namespace {

void ExpectSampleNear(const Vec3& actual, const Vec3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(ClipKeys, InterpolateBetweenKeysAndHoldTheEnds) {
  // Each key is the time followed by x, y and z.
  const std::vector<Vec4> keys = {{0, 0, 0, 0}, {1, 10, 0, 0}, {2, 10, 20, 0}};
  struct Case {
    Interpolation interpolation;
    float time;
    Vec3 expected;
  };
  // Linear at 0.25 gives 0.25 * 10 = 2.5, and times outside 0 to 2 hold the end keys. Smooth at
  // 0.5 starts with slope 0 and reaches the middle key with slope (5, 10), half the way from the
  // first key to the last: x = 5 - 5 / 8 = 4.375 and y = 0 - 10 / 8 = -1.25, so it dips below both
  // keys.
  for (const Case& c :
       {Case{Interpolation::Linear, -1, {0, 0, 0}},
        Case{Interpolation::Linear, 0.25f, {2.5f, 0, 0}},
        Case{Interpolation::Linear, 1.5f, {10, 10, 0}}, Case{Interpolation::Linear, 5, {10, 20, 0}},
        Case{Interpolation::Step, 0.99f, {0, 0, 0}}, Case{Interpolation::Step, 1.5f, {10, 0, 0}},
        Case{Interpolation::Smooth, 1, {10, 0, 0}},
        Case{Interpolation::Smooth, 0.5f, {4.375f, -1.25f, 0}}}) {
    ExpectSampleNear(SampleKeys(keys, c.time, c.interpolation, Vec3(-1)), c.expected, "keys");
  }
  // Without keys the fallback passed in comes back unchanged.
  ExpectSampleNear(SampleKeys({}, 0.5f, Interpolation::Linear, Vec3(7)), Vec3(7), "no keys");
}

TEST(ClipKeys, SmoothEasesOutOfTheFirstKey) {
  const std::vector<Vec4> keys = {{0, 0, 0, 0}, {1, 1, 0, 0}};
  float early = SampleKeys(keys, 0.1f, Interpolation::Smooth, Vec3(0)).x;
  // With slope 0 at both ends the curve is 3t² - 2t³, which is 0.028 at 0.1 and exactly half at
  // 0.5.
  EXPECT_LT(early, 0.1f);
  EXPECT_NEAR(SampleKeys(keys, 0.5f, Interpolation::Smooth, Vec3(0)).x, 0.5f, 1e-5f);
}

TEST(AnimationClip, LoopsWrapAndOneShotsHoldTheirLastFrame) {
  AnimationClip clip;
  clip.length = 2;
  // 5.5 is two rounds of 2 and 1.5 into the third.
  EXPECT_FLOAT_EQ(clip.ClipTime(5.5f), 1.5f);
  clip.loop = false;
  EXPECT_FLOAT_EQ(clip.ClipTime(5.5f), 2.0f);
}

TEST(AnimationClip, MovesBonesFromTheirRestPlacement) {
  Skeleton skeleton;
  int arm = skeleton.Add(Name("Arm"), 0, Vec3(1, 2, 0), EulerDegrees({0, 90, 0}));
  skeleton.Add(Name("Leg"), 0, Vec3(0, 1, 0), Quat(1, 0, 0, 0));
  AnimationClip clip;
  clip.length = 1;
  BoneTrack track;
  track.bone = Name("Arm");
  track.position = {{0, 0, 0, 0}, {1, 0, 1, 0}};
  track.rotation = {{0, 0, 0, 0}, {1, 90, 0, 0}};
  track.scale = {{0, 2, 2, 2}};
  BoneTrack missing;
  // The skeleton has no such bone, so this track has to be passed over.
  missing.bone = Name("Tail");
  missing.position = {{0, 5, 5, 5}};
  clip.tracks = {track, missing};

  std::vector<BonePlacement> pose;
  clip.Sample(1.5f, skeleton, pose);  // wraps to half way
  // The root, the arm and the leg.
  ASSERT_EQ(pose.size(), 3u);
  ExpectSampleNear(pose[arm].position, Vec3(1, 2.5f, 0), "position is an offset from rest");
  // Half of the 90 degree key, applied on top of the rest rotation; the other order would turn
  // about a different axis.
  Quat expected = EulerDegrees({0, 90, 0}) * EulerDegrees({45, 0, 0});
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(pose[arm].rotation, expected)), 1.0f, 1e-5f);
  ExpectSampleNear(pose[arm].scale, Vec3(2), "scale");
  ExpectSampleNear(pose[2].position, Vec3(0, 1, 0), "a bone without a track stays at rest");
}

TEST(AnimationClip, FindsItsBonesAnewInEachSkeletonItIsSampledFor) {
  // Two models' skeletons with the same bone at different places, and one that grows the bone
  // after a first sampling.
  Skeleton first, second, growing;
  int inFirst = first.Add(Name("Arm"), 0, Vec3(0), Quat(1, 0, 0, 0));
  second.Add(Name("Leg"), 0, Vec3(0), Quat(1, 0, 0, 0));
  int inSecond = second.Add(Name("Arm"), 0, Vec3(0), Quat(1, 0, 0, 0));
  AnimationClip clip;
  BoneTrack track;
  track.bone = Name("Arm");
  track.position = {{0, 0, 3, 0}};
  clip.tracks = {track};

  std::vector<BonePlacement> pose;
  // The arm is bone 1 in one skeleton and bone 2 in the other. The second round would catch an
  // index remembered from the skeleton sampled just before.
  for (int round = 0; round < 2; ++round) {
    clip.Sample(0, first, pose);
    EXPECT_EQ(pose[inFirst].position.y, 3);
    clip.Sample(0, second, pose);
    EXPECT_EQ(pose[inSecond].position.y, 3);
    EXPECT_EQ(pose[1].position.y, 0) << "the other bone stays at rest";
  }
  // The arm is missing in this first sampling; a remembered miss would leave it at rest below.
  clip.Sample(0, growing, pose);
  int grown = growing.Add(Name("Arm"), 0, Vec3(0), Quat(1, 0, 0, 0));
  clip.Sample(0, growing, pose);
  EXPECT_EQ(pose[grown].position.y, 3);
}

}  // namespace
}  // namespace tamsel
