#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/disposable.h"

namespace tamsel {

/// What a routine waits for before its next step.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Done };
  Kind kind = Kind::NextFrame;
  double seconds = 0;

  static Wait NextFrame() { return {Kind::NextFrame, 0}; }
  static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }
  /// Game seconds; stands still while the time scale is 0.
  static Wait Seconds(double seconds) { return {Kind::Seconds, seconds}; }
  static Wait RealSeconds(double seconds) { return {Kind::RealSeconds, seconds}; }
  static Wait Done() { return {Kind::Done, 0}; }
};

/// A resumable routine: each call does one step and says what to wait for before the next.
using RoutineStep = std::function<Wait()>;

/// Timers, deferrals and routines. Each returns a handle that cancels it; work that should run to
/// its end regardless is `Detach`ed. "Next frame" always means a later frame number.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  static Scheduler& Get();

  /// Once, after `seconds` of game time (real time when asked).
  [[nodiscard]] Disposable Delay(double seconds, std::function<void()> fn, bool realTime = false);
  /// Every `seconds` of game time, keeping the remainder so as not to drift; 0 or less: once a
  /// frame.
  [[nodiscard]] Disposable Interval(double seconds, std::function<void()> fn);
  [[nodiscard]] Disposable NextFrame(std::function<void()> fn);
  /// At the end of this frame, after drawing.
  [[nodiscard]] Disposable EndOfFrame(std::function<void()> fn);
  /// Every frame, from the next one on.
  [[nodiscard]] Disposable EveryFrame(std::function<void()> fn);
  /// Runs the routine's first step at once and the rest as it asks.
  [[nodiscard]] Disposable Start(RoutineStep routine);

  /// The frame's per-frame source, timers and routines, in that order.
  void RunFrameWork();
  void RunEndOfFrame();
  size_t Count() const;
  void Clear();

 private:
  enum class EntryKind { Delay, Interval, EveryFrame, Routine };
  struct Entry;
  Disposable Add(std::shared_ptr<Entry> entry);
  Disposable Add(EntryKind kind, Wait::Kind wait, double due, double interval,
                 std::function<void()> fn);
  void Step(Entry& entry);
  void Compact();

  std::vector<std::shared_ptr<Entry>> _entries;
  int _depth = 0;
};

}  // namespace tamsel
