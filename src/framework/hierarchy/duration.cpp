/*
 * Runs a timer on two counters and publishes its state as a reactive level that is made at 1, so a
 * timer never restarted reads as elapsed. Restart sets the counters and drops the level to 0, Tick
 * adds frame time until the run's length is reached, and Elapse ends the run early. Elapsed
 * follows the level as a bool.
 */
#include "framework/hierarchy/duration.h"

#include "framework/extensions.h"
#include "framework/required.h"
#include "platform/core/math.h"
#include "platform/scene/schedule.h"
#include "platform/scene/time.h"

namespace tamsel {

const std::shared_ptr<ReactiveValue<bool>>& Duration::Elapsed() {
  if (!_elapsed) {
    std::shared_ptr<ReactiveValue<float>> progress = Progress();
    _elapsed = std::make_shared<ReactiveValue<bool>>(Approximately(progress->Value(), 1.0f));
    // Weak, so the subscription on the level does not keep the bool alive.
    std::weak_ptr<ReactiveValue<bool>> weak = _elapsed;
    _elapsedWatch = progress->SubscribeChanges([weak](const float& value) {
      if (auto elapsed = weak.lock()) elapsed->Set(Approximately(value, 1.0f));
    });
  }
  return _elapsed;
}

std::shared_ptr<ReactiveValue<float>> DTime::Progress() {
  if (!_progress) _progress = std::make_shared<ReactiveValue<float>>(1.0f);
  return _progress;
}

void DTime::Restart(const ContextPtr& context, float offset) {
  std::shared_ptr<ReactiveValue<float>> progress = Progress();
  float length = ValueOr(seconds_D, seconds, context);
  if (ivType == IVType::Temp) length = required::TempDuration(length, context);
  if (ivType == IVType::Cooldown) length = required::Cooldown(length, context);
  SecondsToElapse = length;
  // With a length of 5 and an offset of 2, the run ends after 3 more seconds.
  SecondsElapsed = offset;
  if (length < Epsilon) {
    progress->Set(1.0f);  // ended within the call
    return;
  }
  progress->Set(0.0f);
  if (!_ticker) {
    // One per-frame subscription for the timer's life; it idles while the timer is elapsed.
    std::weak_ptr<DTime> weak = std::static_pointer_cast<DTime>(shared_from_this());
    _ticker = Scheduler::Get().EveryFrame([weak] {
      if (auto self = weak.lock()) self->Tick();
    });
  }
}

void DTime::Tick() {
  // An ended run leaves a length of 0, which is what idles the tick.
  if (SecondsToElapse < Epsilon) return;
  SecondsElapsed += Time::Delta();
  if (SecondsElapsed >= SecondsToElapse) {
    // Counters first: a subscriber told of the end may restart the timer at once.
    SecondsToElapse = 0;
    SecondsElapsed = 0;
    Progress()->SetAndForce(1.0f);
  }
}

void DTime::Elapse() {
  SecondsToElapse = 0;
  SecondsElapsed = 0;
  // A level not made yet needs no change: Progress makes it at 1.
  if (_progress) _progress->Set(1.0f);
}

void DTime::Describe(Type<DTime>& type) {
  type.Base<Duration>()
      .Field("seconds", &DTime::seconds)
      .Field("seconds_D", &DTime::seconds_D)
      .Field("ivType", &DTime::ivType);
}

}  // namespace tamsel
