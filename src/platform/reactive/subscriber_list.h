#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/live_counts.h"

namespace tamsel::reactive_detail {

/// The subscribers of one source, in the order they subscribed. It does not manage its own lifetime
/// or re-entry: the source that owns it counts its pushes and compacts it only when no push is
/// under way, so an entry stays where it is while any push may still be calling it.
template <class... Args>
class SubscriberList {
 public:
  using Function = std::function<void(Args...)>;

  SubscriberList() = default;
  SubscriberList(const SubscriberList&) = delete;
  SubscriberList& operator=(const SubscriberList&) = delete;
  ~SubscriberList() { LiveCounts::subscriptions -= static_cast<int>(AliveCount()); }

  struct Entry {
    uint64_t id;
    bool alive;
    Function fn;
  };

  /// Appends `fn` and returns its id. Entries are boxed so that appending during a push moves only
  /// pointers, never a function that may be running.
  uint64_t Add(Function fn) {
    uint64_t id = _nextId++;
    ++LiveCounts::subscriptions;
    _entries.push_back(std::make_unique<Entry>(Entry{id, true, std::move(fn)}));
    _ids.push_back(id);
    return id;
  }

  /// Marks the entry dead: it is no longer called. During a push (`pushing`) its function stays,
  /// since it may be the one running, and leaves at the next `Compact`. Otherwise the function
  /// goes at once, and the empty entry stays until the dead are as many as the living, so that the
  /// many unsubscribing from one busy source (every hero watching a monster) do not each move the
  /// whole list.
  void Remove(uint64_t id, bool pushing) {
    Function doomed;
    if (Entry* entry = Find(id)) {
      entry->alive = false;
      --LiveCounts::subscriptions;
      ++_dead;
      if (pushing) {
        ++_waiting;
        return;
      }
      doomed = std::move(entry->fn);
      entry->fn = nullptr;
    }
    if (!pushing && _dead * 2 >= _entries.size()) Compact();
    // `doomed` goes last, with the list whole: what it captures may unsubscribe others from it.
  }

  size_t Size() const { return _entries.size(); }
  Entry& At(size_t i) { return *_entries[i]; }
  Entry& Back() { return *_entries.back(); }
  /// Whether `Compact` has work: functions of entries killed during a push, or enough dead.
  bool Dirty() const { return _waiting > 0 || (_dead > 0 && _dead * 2 >= _entries.size()); }

  size_t AliveCount() const {
    size_t n = 0;
    for (const auto& entry : _entries) n += entry->alive ? 1 : 0;
    return n;
  }

  /// Drops dead entries. Their functions are destroyed only after the list is whole again, since
  /// what they capture may unsubscribe others from this same list as it goes.
  void Compact() {
    if (_dead == 0) return;
    _dead = _waiting = 0;
    std::vector<std::unique_ptr<Entry>> dead;
    size_t kept = 0;
    for (auto& entry : _entries) {
      if (entry->alive) {
        _ids[kept] = entry->id;
        _entries[kept++] = std::move(entry);
      } else {
        dead.push_back(std::move(entry));
      }
    }
    _entries.resize(kept);
    _ids.resize(kept);
  }

 private:
  Entry* Find(uint64_t id) {
    // Ids grow in the order of adding and compaction keeps that order, so the list is sorted by id.
    auto it = std::lower_bound(_ids.begin(), _ids.end(), id);
    if (it == _ids.end() || *it != id) return nullptr;
    Entry* entry = _entries[static_cast<size_t>(it - _ids.begin())].get();
    return entry->alive ? entry : nullptr;
  }

  std::vector<std::unique_ptr<Entry>> _entries;
  // Each entry's id, side by side, so that finding one among many subscribers (every range that
  // holds a monster watches the same flags) reads one array instead of every entry.
  std::vector<uint64_t> _ids;
  uint64_t _nextId = 1;
  size_t _dead = 0;     // entries no longer called, still in the list
  size_t _waiting = 0;  // of those, the ones whose functions are still held
};

/// Counts the pushes under way on a source's state. When the last one ends it runs `Settle`, which
/// compacts and, if the source was dropped meanwhile, lets the state go.
template <class State>
class Busy {
 public:
  explicit Busy(State& state) : _state(state) { ++_state.depth; }
  ~Busy() {
    if (--_state.depth == 0) _state.Settle();
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  State& _state;
};

/// The lifetime rules shared by every source's state: a source dropped during one of its own pushes
/// hands its state to `keepAlive`, and the last push to end releases it.
template <class Derived>
struct PushState : std::enable_shared_from_this<Derived> {
  int depth = 0;
  std::shared_ptr<Derived> keepAlive;

  /// Called by the owning handle as it dies.
  static void Release(std::shared_ptr<Derived>& state) {
    if (state && state->depth > 0) state->keepAlive = std::move(state);
    state.reset();
  }

  /// Runs `compact` with the state held, so that a destructor run by it cannot free the state
  /// under it; a state that was orphaned during the push dies after it.
  template <class Compact>
  void SettleWith(bool dirty, Compact&& compact) {
    if (!dirty && !keepAlive) return;
    std::shared_ptr<Derived> self = keepAlive ? std::move(keepAlive) : this->shared_from_this();
    compact();
  }
};

}  // namespace tamsel::reactive_detail
