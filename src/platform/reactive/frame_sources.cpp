/*
 * Wraps the scheduler's callbacks as streams. Building one schedules nothing: the scheduler is
 * looked up inside the subscribe function, and the handle it returns goes straight to the
 * subscriber.
 */
#include "platform/reactive/frame_sources.h"

#include <utility>

#include "platform/scene/schedule.h"
#include "platform/scene/time.h"

namespace tamsel {

Observable<uint64_t> FrameSources::EveryFrame() {
  return Observable<uint64_t>([](Observable<uint64_t>::Observer observer) {
    // The frame number is read when the callback runs, not captured on subscribing.
    return Scheduler::Get().EveryFrame(
        [observer = std::move(observer)] { observer(Time::FrameCount()); });
  });
}

Observable<Unit> FrameSources::NextFrame() {
  return Observable<Unit>([](Observable<Unit>::Observer observer) {
    return Scheduler::Get().NextFrame([observer = std::move(observer)] { observer(Unit{}); });
  });
}

Observable<Unit> FrameSources::Timer(double seconds, bool realTime) {
  return Observable<Unit>([seconds, realTime](Observable<Unit>::Observer observer) {
    return Scheduler::Get().Delay(
        seconds, [observer = std::move(observer)] { observer(Unit{}); }, realTime);
  });
}

Observable<int64_t> FrameSources::Interval(double seconds) {
  return Observable<int64_t>([seconds](Observable<int64_t>::Observer observer) {
    // The count lives in this subscription's callback, hence `mutable`; the postfix increment
    // passes 0, 1, 2, and another subscriber starts at 0 again.
    return Scheduler::Get().Interval(seconds, [observer = std::move(observer),
                                               tick = int64_t{0}]() mutable { observer(tick++); });
  });
}

}  // namespace tamsel
