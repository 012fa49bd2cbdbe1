/*
 * Keeps the enabled updaters in one list sorted by priority and pulses them from a single
 * per-frame subscription. That subscription begins when the list gains its first entry and ends
 * when the last one leaves. Each pass walks a copy of the list, so updaters may register or
 * deregister while it runs.
 */
#include "framework/events/update.h"

#include <algorithm>

#include "framework/scene_statics.h"
#include "platform/scene/schedule.h"

namespace tamsel {
namespace {

struct Updaters {
  std::vector<Ref<EUpdate>> ordered;
  std::vector<Ref<EUpdate>> snapshot;  // reused by every pass
  Disposable frame;

  void Reset() {
    ordered.clear();
    frame.Dispose();
  }
};

Updaters& State() {
  static Updaters state;
  return state;
}

}  // namespace

void EUpdate::Register(EUpdate& updater) {
  Updaters& state = State();
  ResetAtSceneUnload(&state, [] { State().Reset(); });
  std::vector<Ref<EUpdate>>& list = state.ordered;
  int lo = 0;
  int hi = static_cast<int>(list.size()) - 1;
  int at = -1;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    int found = list[static_cast<size_t>(mid)]->priority_Unsafe;
    if (found == updater.priority_Unsafe) {
      at = mid;
      break;
    }
    if (found < updater.priority_Unsafe) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  // With no equal priority, `lo` has stopped at the first greater one. Inserting 7 into 0, 5, 5,
  // 10 probes 5, 5 and 10 and ends at index 3; inserting 5 meets index 1 first and goes in there.
  if (at < 0) at = lo;
  list.insert(list.begin() + at, Ref<EUpdate>(&updater));
  if (list.size() == 1) state.frame = Scheduler::Get().EveryFrame([] { RunFrame(); });
}

void EUpdate::Deregister(EUpdate& updater) {
  Updaters& state = State();
  auto found = std::find(state.ordered.begin(), state.ordered.end(), Ref<EUpdate>(&updater));
  // Not being in the list is normal: `EventDisabled` also comes here for an updater enabled before
  // `started` and never registered.
  if (found != state.ordered.end()) state.ordered.erase(found);
  if (state.ordered.empty()) state.frame.Dispose();
}

size_t EUpdate::RegisteredCount() { return State().ordered.size(); }
bool EUpdate::Subscribed() { return static_cast<bool>(State().frame); }

void EUpdate::RunFrame() {
  Updaters& state = State();
  std::vector<Ref<EUpdate>> pass;
  pass.swap(state.snapshot);  // a pass started from inside this one gets a list of its own
  pass.assign(state.ordered.begin(), state.ordered.end());
  for (const Ref<EUpdate>& each : pass) {
    // An updater destroyed earlier in the pass yields null here and is skipped.
    if (EUpdate* updater = each.Get()) updater->ContextUpdated();
  }
  pass.clear();
  // Hands the buffer back for the next frame, unless a nested pass has already left one at least
  // as large.
  if (pass.capacity() > state.snapshot.capacity()) state.snapshot.swap(pass);
}

void EUpdate::ContextUpdated() {
  if (!_ctx) _ctx = Context::Make(self, self);
  Pulse(_ctx, condition);
}

void EUpdate::EventEnabled() {
  Event::EventEnabled();
  if (started) {
    Register(*this);
  } else {
    _ctx = Context::Make(self, self);
  }
}

void EUpdate::EventDisabled() {
  Deregister(*this);
  Event::EventDisabled();
}

void EUpdate::Describe(Type<EUpdate>& type) {
  type.Base<Event>()
      .Field("priority_Unsafe", &EUpdate::priority_Unsafe)
      .Field("condition", &EUpdate::condition);
}

}  // namespace tamsel
