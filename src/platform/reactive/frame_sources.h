#pragma once

#include <cstdint>

#include "platform/reactive/observable.h"

namespace tamsel {

/// Streams driven by the engine's scheduler, in game time unless said otherwise, so they stand
/// still while the time scale is 0. Each subscription is one scheduler entry; disposing it cancels
/// that. They need an engine (or at least a scheduler) to exist when they are subscribed.
struct FrameSources {
  /// Every frame, from the next one on, with the frame number.
  static Observable<uint64_t> EveryFrame();
  /// Once, in a later frame than the one it was subscribed in.
  static Observable<Unit> NextFrame();
  /// Once, after `seconds` (real seconds when asked), and never in the frame it was subscribed in.
  static Observable<Unit> Timer(double seconds, bool realTime = false);
  /// Every `seconds`, first one interval after subscribing, with the tick's number from 0; the
  /// remainder carries over so it does not drift. 0 or less: every frame.
  static Observable<int64_t> Interval(double seconds);
};

}  // namespace tamsel
