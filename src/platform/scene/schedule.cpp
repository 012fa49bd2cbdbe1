/*
 * Keeps timers, per-frame callbacks and stepwise routines as shared entries in one list and runs
 * the due ones in two passes, RunFrameWork and RunEndOfFrame. Adding stamps an entry with the
 * current frame number, and the handle handed back merely clears its `alive` flag. Dead entries
 * are skipped and leave the list in Compact, once no pass is on the stack. Because of this,
 * callbacks may add, cancel or clear work while a pass is walking the list. Time must advance
 * between frames, since frame-work waits compare frame numbers as well as clocks.
 */
#include "platform/scene/schedule.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/scene/time.h"

namespace tamsel {
namespace {
Scheduler* g_scheduler = nullptr;
}

// `kind` decides which callable is used: `routine` for routines, `fn` for the rest.
struct Scheduler::Entry {
  using Kind = EntryKind;
  Kind kind = Kind::Delay;
  Wait::Kind wait = Wait::Kind::NextFrame;  // for delays and routines: what they wait on
  // Read against the game clock or the real clock, as `wait` says; frame waits ignore it.
  double due = 0;
  double interval = 0;
  uint64_t frame = 0;  // the frame it was asked in
  std::function<void()> fn;
  RoutineStep routine;
  bool alive = true;
};

Scheduler::Scheduler() { g_scheduler = this; }
Scheduler::~Scheduler() {
  // A newer scheduler may have taken the global over, and destroying the older one must not unhook
  // it.
  if (g_scheduler == this) g_scheduler = nullptr;
}

Scheduler& Scheduler::Get() {
  if (!g_scheduler) throw InvalidOperationError("There is no scheduler.");
  return *g_scheduler;
}

Disposable Scheduler::Add(std::shared_ptr<Entry> entry) {
  entry->frame = Time::FrameCount();
  _entries.push_back(entry);
  // The weak pointer makes a late cancel harmless once the entry or the whole scheduler is gone.
  // Cancelling only marks, because erasing here could shift the list under a running pass.
  return Disposable([weak = std::weak_ptr<Entry>(entry)] {
    if (auto entry = weak.lock()) entry->alive = false;
  });
}

Disposable Scheduler::Add(EntryKind kind, Wait::Kind wait, double due, double interval,
                          std::function<void()> fn) {
  auto entry = std::make_shared<Entry>();
  entry->kind = kind;
  entry->wait = wait;
  entry->due = due;
  entry->interval = interval;
  entry->fn = std::move(fn);
  return Add(std::move(entry));
}

Disposable Scheduler::Delay(double seconds, std::function<void()> fn, bool realTime) {
  // The clock that `due` is taken from must match the wait kind, since IsDue picks its clock by
  // that kind.
  return realTime ? Add(Entry::Kind::Delay, Wait::Kind::RealSeconds, Time::RealNow() + seconds, 0,
                        std::move(fn))
                  : Add(Entry::Kind::Delay, Wait::Kind::Seconds, Time::Now() + seconds, 0,
                        std::move(fn));
}

Disposable Scheduler::Interval(double seconds, std::function<void()> fn) {
  return Add(Entry::Kind::Interval, Wait::Kind::Seconds, Time::Now() + seconds, seconds,
             std::move(fn));
}

Disposable Scheduler::NextFrame(std::function<void()> fn) {
  return Add(Entry::Kind::Delay, Wait::Kind::NextFrame, 0, 0, std::move(fn));
}

Disposable Scheduler::EndOfFrame(std::function<void()> fn) {
  return Add(Entry::Kind::Delay, Wait::Kind::EndOfFrame, 0, 0, std::move(fn));
}

Disposable Scheduler::EveryFrame(std::function<void()> fn) {
  return Add(Entry::Kind::EveryFrame, Wait::Kind::NextFrame, 0, 0, std::move(fn));
}

Disposable Scheduler::Start(RoutineStep routine) {
  auto entry = std::make_shared<Entry>();
  entry->kind = Entry::Kind::Routine;
  entry->routine = std::move(routine);
  // The list gets a copy of the pointer. The local one keeps the entry valid through Step even if
  // the routine calls Clear, which may erase it from the list.
  Disposable handle = Add(entry);
  Step(*entry);
  return handle;
}

void Scheduler::Step(Entry& entry) {
  Wait next = Wait::Done();
  bool ok = Guarded([&] { next = entry.routine(); }, [] { return std::string("routine"); });
  // A failed step ends the routine just as Done does.
  if (!ok || next.kind == Wait::Kind::Done) {
    entry.alive = false;
    return;
  }
  entry.wait = next.kind;
  // The new stamp holds the next timed or next-frame step back to a later frame. A timed wait
  // counts from this step, not from the old due time: a 1 s wait that ends late at 1.05 is
  // followed by one due at 2.05.
  entry.frame = Time::FrameCount();
  if (next.kind == Wait::Kind::Seconds) entry.due = Time::Now() + next.seconds;
  if (next.kind == Wait::Kind::RealSeconds) entry.due = Time::RealNow() + next.seconds;
}

namespace {

// Timed waits need a later frame too, so a delay of 0 asked in frame 10 runs in frame 11 at the
// earliest. EndOfFrame falls to the default and is left to RunEndOfFrame.
bool IsDue(Wait::Kind wait, double due, uint64_t askedIn) {
  switch (wait) {
    case Wait::Kind::NextFrame:
      return Time::FrameCount() > askedIn;
    case Wait::Kind::Seconds:
      return Time::Now() >= due && Time::FrameCount() > askedIn;
    case Wait::Kind::RealSeconds:
      return Time::RealNow() >= due && Time::FrameCount() > askedIn;
    default:
      return false;
  }
}

}  // namespace

void Scheduler::RunFrameWork() {
  ++_depth;
  // Only what existed when the pass began takes part in it; the rest starts next frame.
  size_t count = _entries.size();
  // Three walks over the same range set the order: per-frame callbacks, then delays and intervals,
  // then routines. Within a walk, entries run in the order they were added.
  for (int phase = 0; phase < 3; ++phase) {
    for (size_t i = 0; i < count; ++i) {
      // Copied, not referenced: a callback may add entries and make the vector reallocate.
      std::shared_ptr<Entry> entry = _entries[i];
      if (!entry->alive) continue;
      switch (entry->kind) {
        case Entry::Kind::EveryFrame:
          if (phase == 0 && Time::FrameCount() > entry->frame) {
            Guarded(entry->fn, [] { return std::string("per-frame callback"); });
          }
          break;
        case Entry::Kind::Delay:
          if (phase == 1 && IsDue(entry->wait, entry->due, entry->frame)) {
            // Marked dead before the call, so a pass started from inside the callback cannot run
            // it again.
            entry->alive = false;
            Guarded(entry->fn, [] { return std::string("timer"); });
          }
          break;
        case Entry::Kind::Interval:
          if (phase == 1 && Time::FrameCount() > entry->frame) {
            if (entry->interval <= 0) {
              Guarded(entry->fn, [] { return std::string("interval"); });
            } else if (Time::Now() >= entry->due) {
              // Stepping from the old due time keeps the remainder. With interval 0.02, due 1.00
              // and now 1.03, due becomes 1.02 and the next frame ticks again. With now 1.10, due
              // is moved on to 1.12 and the ticks between are dropped.
              entry->due += entry->interval;
              // Catch up at most one more tick a frame, so a long stall does not burst.
              if (Time::Now() >= entry->due + entry->interval)
                entry->due = Time::Now() + entry->interval;
              Guarded(entry->fn, [] { return std::string("interval"); });
            }
          }
          break;
        case Entry::Kind::Routine:
          if (phase == 2 && IsDue(entry->wait, entry->due, entry->frame)) Step(*entry);
          break;
      }
    }
  }
  // Only the outermost pass compacts; a nested one would shift entries under the outer index.
  if (--_depth == 0) Compact();
}

void Scheduler::RunEndOfFrame() {
  ++_depth;
  size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Entry> entry = _entries[i];
    // There is no frame check here, so work asked for earlier in this frame runs now. Work added
    // during the pass lies beyond `count` and waits for the next one.
    if (!entry->alive || entry->wait != Wait::Kind::EndOfFrame) continue;
    if (entry->kind == Entry::Kind::Delay) {
      entry->alive = false;
      Guarded(entry->fn, [] { return std::string("end-of-frame callback"); });
    } else if (entry->kind == Entry::Kind::Routine) {
      Step(*entry);
    }
  }
  if (--_depth == 0) Compact();
}

void Scheduler::Compact() {
  // The survivors keep their order, which is also their running order.
  _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                [](const std::shared_ptr<Entry>& entry) { return !entry->alive; }),
                 _entries.end());
}

size_t Scheduler::Count() const {
  // Dead entries can linger until the next Compact, so the list's size would count too many.
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                           [](const auto& entry) { return entry->alive; }));
}

void Scheduler::Clear() {
  for (auto& entry : _entries) entry->alive = false;
  // Inside a pass the entries are only marked, and the outermost pass removes them when it ends.
  if (_depth == 0) Compact();
}

}  // namespace tamsel
