#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/name.h"

namespace tamsel {

class Skeleton;
template <class T>
class RecordFields;

enum class Interpolation { Step, Linear, Smooth };

/// Where one bone is relative to its parent: what a clip writes and a cross-fade blends.
struct BonePlacement {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1, 1, 1};
};

/// The keys of one bone. Each key is [time in seconds, x, y, z]; positions are offsets from the
/// bone's rest position, rotations are Euler degrees turned after its rest rotation, and scales
/// multiply. A channel without keys leaves the bone at rest there.
struct BoneTrack {
  static constexpr const char* RecordName = "a bone track";
  Name bone;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<Vec4> position;
  std::vector<Vec4> rotation;
  std::vector<Vec4> scale;

  static void DescribeRecord(RecordFields<BoneTrack>& fields);
};

/// A named moment of a clip, at a normalised time (0 is the start, 1 the end).
struct ClipEvent {
  static constexpr const char* RecordName = "a clip event";
  float time = 0;
  Name name;

  static void DescribeRecord(RecordFields<ClipEvent>& fields);
};

/// A keyframed motion of a model's bones.
struct AnimationClip {
  static constexpr const char* RecordName = "an animation clip";
  float length = 1;  // seconds
  bool loop = true;
  std::vector<BoneTrack> tracks;
  std::vector<ClipEvent> events;

  /// Seconds into the clip for a time since it started: wrapped when it loops, else held at the
  /// end.
  float ClipTime(float seconds) const;
  /// Sets `out` (one placement a bone of `skeleton`) to the rest pose moved by the clip at
  /// `seconds` since it started. Tracks of bones the skeleton lacks are skipped.
  void Sample(float seconds, const Skeleton& skeleton, std::vector<BonePlacement>& out) const;

  static void DescribeRecord(RecordFields<AnimationClip>& fields);

 private:
  // Each track's bone in the skeleton last sampled for, found by name once rather than each time.
  mutable uint64_t _boundTo = 0;                    // that skeleton's serial
  mutable const BoneTrack* _boundTracks = nullptr;  // and the tracks, should they be replaced
  mutable std::vector<int> _bones;
};

/// The value of a key channel at `time`; `fallback` when it has no keys.
Vec3 SampleKeys(const std::vector<Vec4>& keys, float time, Interpolation interpolation,
                const Vec3& fallback);

/// `a` moved towards `b` by `weight`: positions and scales linearly, rotations along the arc.
BonePlacement Blend(const BonePlacement& a, const BonePlacement& b, float weight);

}  // namespace tamsel
