#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/data/values.h"

namespace tamsel {

/// A clip field in data is the clip's asset name (`clip: sounds/hit`). It is checked like any
/// asset name and, when the game has its pack's assets loaded, resolved at once; the cook, which
/// has none, leaves it empty.
template <>
struct Value<std::shared_ptr<const AudioClip>> : ShallowValue<std::shared_ptr<const AudioClip>> {
  static void Read(std::shared_ptr<const AudioClip>& out, const Doc& node, ReadContext& c);
};

}  // namespace tamsel
