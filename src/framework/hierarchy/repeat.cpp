/*
 * Rolls the number of extra shots up front, fires the first at once and leaves the rest to a
 * scheduler interval. The count returned is thus a plan, which a death can cut short.
 */
#include "framework/hierarchy/repeat.h"

#include <cmath>
#include <memory>

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/error.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/scene/schedule.h"

namespace tamsel {

int Repeat::Do(const ContextPtr& context, std::function<void(int)> callback) {
  static const Name kCap("repeatCap+"), kChance("repeatChance+");
  if (!context || !context->src) throw ArgumentMissingError("Repeat needs a source.");
  const MemberPtr& src = context->src;
  float capStat = std::floor(src->Ivs().Get(kCap, src->categories));
  // Bounded before the cast, so a huge stat cannot overflow the int; 2.7 was floored to 2.
  int cap = capStat >= static_cast<float>(Max) ? Max : static_cast<int>(capStat);
  float chance = src->Ivs().Get(kChance, src->categories);
  int count = 0;
  if (chance > Epsilon && cap >= 1) {
    // With chance 0.5 and cap 3, rolls of 0.2, 0.4 and 0.7 give 2.
    while (!(chance < Random::Value())) {
      if (++count >= cap) break;
    }
  }
  callback(0);
  if (count == 0) return 0;

  // The interval's closure holds this state, and the state only a weak handle to the interval.
  struct Run {
    int index = 0;
    Disposable interval;
  };
  auto run = std::make_shared<Run>();
  run->interval = Scheduler::Get().Interval(Delay, [run, context, callback, count] {
    if (!run->interval) return;
    const MemberPtr& source = context->src;
    // A missing source counts as alive, a missing destination does not.
    bool alive = (!source || !source->Destroyed()) && context->dest && !context->dest->Destroyed();
    if (alive) {
      ++run->index;
      callback(run->index);
    }
    if (!alive || run->index == count) run->interval.Dispose();
  });
  return count;
}

}  // namespace tamsel
