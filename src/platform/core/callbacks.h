#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "platform/core/disposable.h"
#include "platform/core/live_counts.h"

namespace tamsel {

/// A list of callbacks invoked in the order they were added. Invoking is re-entrant: a callback may
/// add or remove callbacks, invoke the list again or drop the list's owner. A callback added during
/// an invocation is first called by the next one; one removed during it is not called again.
template <class... Args>
class Callbacks {
 public:
  using Function = std::function<void(Args...)>;

  Callbacks() = default;
  Callbacks(Callbacks&&) noexcept = default;
  Callbacks& operator=(Callbacks&&) noexcept = default;
  Callbacks(const Callbacks&) = delete;
  Callbacks& operator=(const Callbacks&) = delete;

  /// Adds `fn`; disposing the handle removes it.
  [[nodiscard]] Disposable Add(Function fn) {
    State& state = Get();
    uint64_t id = state.nextId++;
    state.entries.push_back(Entry{id, std::move(fn), true});
    ++LiveCounts::subscriptions;
    return Disposable([weak = std::weak_ptr<State>(_state), id] {
      if (auto state = weak.lock()) state->Remove(id);
    });
  }

  void Invoke(Args... args) const {
    if (!_state) return;
    std::shared_ptr<State> keep = _state;  // the list outlives its own invocation
    State& state = *keep;
    // The depth falls again however the walk ends, a throwing callback included.
    struct Busy {
      State& state;
      explicit Busy(State& s) : state(s) { ++state.depth; }
      ~Busy() {
        if (--state.depth == 0) state.Compact();
      }
    } busy(state);
    size_t count = state.entries.size();
    for (size_t i = 0; i < count; ++i) {
      Entry& entry = state.entries[i];  // a deque keeps references stable while callbacks add
      if (entry.alive) entry.fn(args...);
    }
  }

  size_t Count() const {
    if (!_state) return 0;
    size_t n = 0;
    for (const Entry& entry : _state->entries) n += entry.alive ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  /// Removes every callback; handles given out before become harmless.
  void Clear() {
    if (!_state) return;
    for (Entry& entry : _state->entries) {
      if (entry.alive) --LiveCounts::subscriptions;
      entry.alive = false;
    }
    _state->dirty = true;
    if (_state->depth == 0) _state->Compact();
  }

 private:
  struct Entry {
    uint64_t id;
    Function fn;
    bool alive;
  };
  struct State {
    std::deque<Entry> entries;
    uint64_t nextId = 1;
    int depth = 0;
    bool dirty = false;

    ~State() {
      for (const Entry& entry : entries) LiveCounts::subscriptions -= entry.alive ? 1 : 0;
    }
    void Remove(uint64_t id) {
      for (Entry& entry : entries) {
        if (entry.id == id && entry.alive) {
          entry.alive = false;
          --LiveCounts::subscriptions;
          dirty = true;
          break;
        }
      }
      if (depth == 0) Compact();
    }
    void Compact() {
      if (!dirty) return;
      dirty = false;
      std::deque<Entry> kept;
      for (Entry& entry : entries) {
        if (entry.alive) kept.push_back(std::move(entry));
      }
      entries.swap(kept);  // the removed functions die here, outside any call of theirs
    }
  };

  State& Get() {
    if (!_state) _state = std::make_shared<State>();
    return *_state;
  }

  std::shared_ptr<State> _state;
};

}  // namespace tamsel
