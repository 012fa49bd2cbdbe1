#pragma once

#include "platform/animation/clip.h"
#include "platform/model/record.h"

namespace tamsel {

// Clips and their parts are written inline in a model's file.
template <>
struct Value<BoneTrack> : RecordValue<BoneTrack> {};
template <>
struct Value<ClipEvent> : RecordValue<ClipEvent> {};
template <>
struct Value<AnimationClip> : RecordValue<AnimationClip> {};

}  // namespace tamsel
