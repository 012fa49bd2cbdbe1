/*
 * Holds one process-wide clock that Advance moves on by a capped real step, a scaled game step and
 * one frame number. The times read stay the same between two calls of Advance, so everything in a
 * frame sees the same moment.
 */
#include "platform/scene/time.h"

#include <algorithm>

namespace tamsel {
namespace {

struct Clock {
  float delta = 0, unscaledDelta = 0, scale = 1;
  double now = 0, realNow = 0;
  uint64_t frame = 0;
  int targetFrameRate = 60;
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

}  // namespace

float Time::Delta() { return TheClock().delta; }
float Time::UnscaledDelta() { return TheClock().unscaledDelta; }
double Time::Now() { return TheClock().now; }
double Time::RealNow() { return TheClock().realNow; }
uint64_t Time::FrameCount() { return TheClock().frame; }
float Time::Scale() { return TheClock().scale; }
// A negative or NaN scale becomes 0, as the comparison in `max` then keeps its first argument.
// `Delta` follows at the next Advance.
void Time::SetScale(float scale) { TheClock().scale = std::max(0.0f, scale); }
int Time::TargetFrameRate() { return TheClock().targetFrameRate; }
void Time::SetTargetFrameRate(int rate) { TheClock().targetFrameRate = rate; }

void Time::Advance(float realSeconds) {
  Clock& clock = TheClock();
  // A NaN from a broken clock counts as no time rather than poisoning every clock after it.
  float real = realSeconds > 0 ? std::min(realSeconds, MaxFrame) : 0.0f;
  clock.unscaledDelta = real;
  // Scaling comes after the cap: 0.25 real seconds at scale 0.5 give 0.1 unscaled and 0.05 game
  // seconds.
  clock.delta = real * clock.scale;
  clock.realNow += real;
  clock.now += clock.delta;
  ++clock.frame;
}

void Time::Reset() { TheClock() = Clock{}; }

}  // namespace tamsel
