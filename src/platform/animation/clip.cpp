/*
 * Turns a clip's keyframes into bone placements. Sampling starts from the skeleton's rest pose,
 * maps the elapsed time into the clip, and applies each track's channels to the bone it names.
 * Which bone that is gets remembered between calls in the clip itself, even though sampling is
 * const. Two sampled poses can then be blended for a cross-fade.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/clip_data.h"
#include "platform/model/skeleton.h"

namespace tamsel {

void BoneTrack::DescribeRecord(RecordFields<BoneTrack>& fields) {
  fields.Field("bone", &BoneTrack::bone)
      .Field("interpolation", &BoneTrack::interpolation)
      .Field("position", &BoneTrack::position)
      .Field("rotation", &BoneTrack::rotation)
      .Field("scale", &BoneTrack::scale);
}

void ClipEvent::DescribeRecord(RecordFields<ClipEvent>& fields) {
  fields.Field("time", &ClipEvent::time).Field("name", &ClipEvent::name);
}

void AnimationClip::DescribeRecord(RecordFields<AnimationClip>& fields) {
  fields.Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("tracks", &AnimationClip::tracks)
      .Field("events", &AnimationClip::events);
}

// Keys must be in ascending time order, as the search walks forward from the first. Times outside
// the keys hold the nearest end value, which also covers a single key and guarantees that the
// search stops.
Vec3 SampleKeys(const std::vector<Vec4>& keys, float time, Interpolation interpolation,
                const Vec3& fallback) {
  if (keys.empty()) return fallback;
  auto value = [&](size_t i) { return Vec3(keys[i].y, keys[i].z, keys[i].w); };
  if (time <= keys.front().x) return value(0);
  if (time >= keys.back().x) return value(keys.size() - 1);
  size_t next = 1;
  while (keys[next].x < time) ++next;
  size_t prev = next - 1;
  float span = keys[next].x - keys[prev].x;
  // The share of the way between the two keys: with keys at 1 s and 3 s, a time of 1.5 s gives
  // 0.25.
  float t = span > 0 ? (time - keys[prev].x) / span : 1.0f;
  switch (interpolation) {
    case Interpolation::Step:
      return value(prev);
    case Interpolation::Linear:
      return glm::mix(value(prev), value(next), t);
    case Interpolation::Smooth: {
      // Catmull-Rom through the neighbours, with the ends held flat, so motion eases in and out of
      // the first and last keys and passes every key without a kink.
      Vec3 p0 = value(prev > 0 ? prev - 1 : prev), p1 = value(prev), p2 = value(next),
           p3 = value(next + 1 < keys.size() ? next + 1 : next);
      // Each tangent is half the difference between the neighbouring values: for 0, 2 and 6, the
      // slope at the middle key is 3.
      Vec3 m1 = prev > 0 ? (p2 - p0) * 0.5f : Vec3(0);
      Vec3 m2 = next + 1 < keys.size() ? (p3 - p1) * 0.5f : Vec3(0);
      float t2 = t * t, t3 = t2 * t;
      return (2 * t3 - 3 * t2 + 1) * p1 + (t3 - 2 * t2 + t) * m1 + (-2 * t3 + 3 * t2) * p2 +
             (t3 - t2) * m2;
    }
  }
  return value(prev);
}

// For a 2 s clip, 5 s wraps to 1 and -0.5 s to 1.5 when it loops; otherwise they are held at 2 and
// 0. The length check also keeps fmod from dividing by zero.
float AnimationClip::ClipTime(float seconds) const {
  if (length <= 0) return 0;
  if (!loop) return std::clamp(seconds, 0.0f, length);
  float wrapped = std::fmod(seconds, length);
  return wrapped < 0 ? wrapped + length : wrapped;
}

void AnimationClip::Sample(float seconds, const Skeleton& skeleton,
                           std::vector<BonePlacement>& out) const {
  out.resize(skeleton.Count());
  for (int i = 0; i < skeleton.Count(); ++i) {
    const Skeleton::Bone& rest = skeleton.GetBone(i);
    out[i] = BonePlacement{rest.position, rest.rotation, Vec3(1)};
  }
  // Bones are looked up again when the skeleton, the track storage or the track count changes. One
  // clip sampled for two skeletons in turn repeats the lookup at each switch.
  if (_boundTo != skeleton.Serial() || _boundTracks != tracks.data() ||
      _bones.size() != tracks.size()) {
    _bones.clear();
    for (const BoneTrack& track : tracks) _bones.push_back(skeleton.Find(track.bone));
    _boundTo = skeleton.Serial();
    _boundTracks = tracks.data();
  }
  float time = ClipTime(seconds);
  for (size_t i = 0; i < tracks.size(); ++i) {
    if (_bones[i] < 0) continue;
    const BoneTrack& track = tracks[i];
    BonePlacement& placement = out[_bones[i]];
    // A channel without keys leaves the rest alone: no turn to work out for it.
    if (!track.position.empty())
      placement.position += SampleKeys(track.position, time, track.interpolation, Vec3(0));
    if (!track.rotation.empty()) {
      // The key's turn is on the right of the product, so it is made about the bone's own axes at
      // rest.
      placement.rotation =
          placement.rotation *
          EulerDegrees(SampleKeys(track.rotation, time, track.interpolation, Vec3(0)));
    }
    placement.scale = SampleKeys(track.scale, time, track.interpolation, Vec3(1));
  }
}

// Weight 0 gives `a` and 1 gives `b`; slerp takes the shorter way round between the rotations.
BonePlacement Blend(const BonePlacement& a, const BonePlacement& b, float weight) {
  return BonePlacement{glm::mix(a.position, b.position, weight),
                       glm::slerp(a.rotation, b.rotation, weight),
                       glm::mix(a.scale, b.scale, weight)};
}

}  // namespace tamsel
