#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/core/error.h"
#include "platform/core/shared.h"
#include "platform/reactive/observable.h"
#include "platform/reactive/subscriber_list.h"

namespace tamsel {

template <class T>
struct CollectionAdd {
  size_t index;
  T value;
};
template <class T>
struct CollectionRemove {
  size_t index;
  T value;
};
template <class T>
struct CollectionReplace {
  size_t index;
  T oldValue;
  T newValue;
};
template <class T>
struct CollectionMove {
  size_t oldIndex;
  size_t newIndex;
  T value;
};

/// The read-only face of a reactive collection: its items and its notices.
///
/// Each change is announced at once, to the subscribers there are when its notice goes out. A
/// change made by a subscriber while a notice of this collection is going out is announced after
/// that notice has reached everyone, so all subscribers see the changes in the order they were made
/// and each notice's index fits the list as that change left it. The collection may be dropped
/// during a notice; the notices already due still go out.
template <class T>
class ReadOnlyReactiveCollection : public Shared {
 public:
  ReadOnlyReactiveCollection(const ReadOnlyReactiveCollection&) = delete;
  ReadOnlyReactiveCollection& operator=(const ReadOnlyReactiveCollection&) = delete;
  ~ReadOnlyReactiveCollection() override { State::Release(_state); }

  size_t Count() const { return _state->items.size(); }
  bool Empty() const { return _state->items.empty(); }
  const T& operator[](size_t index) const {
    CheckIndex(index, Count(), "[]");
    return _state->items[index];
  }
  const std::vector<T>& Items() const { return _state->items; }
  /// Iteration is over the items as they are; a change made while iterating invalidates it.
  auto begin() const { return _state->items.begin(); }
  auto end() const { return _state->items.end(); }

  /// The index of the first item equal to `value`, or -1.
  std::ptrdiff_t IndexOf(const T& value) const {
    for (size_t i = 0; i < _state->items.size(); ++i) {
      if (_state->items[i] == value) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }

  // The notices, as streams. They do not keep the collection alive.
  Observable<CollectionAdd<T>> ObserveAdd() const { return ObserveList(&State::adds); }
  Observable<CollectionRemove<T>> ObserveRemove() const { return ObserveList(&State::removes); }
  Observable<CollectionReplace<T>> ObserveReplace() const { return ObserveList(&State::replaces); }
  Observable<CollectionMove<T>> ObserveMove() const { return ObserveList(&State::moves); }
  /// After `Clear`, which sends no removal notices.
  Observable<Unit> ObserveReset() const { return ObserveList(&State::resets); }
  /// The new count, after each add, removal and clearing that changed it.
  Observable<size_t> ObserveCountChanged() const { return ObserveList(&State::counts); }

 protected:
  ReadOnlyReactiveCollection() : _state(std::make_shared<State>()) {}
  explicit ReadOnlyReactiveCollection(std::vector<T> items) : ReadOnlyReactiveCollection() {
    _state->items = std::move(items);
  }

  struct State : reactive_detail::PushState<State> {
    std::vector<T> items;
    reactive_detail::SubscriberList<const CollectionAdd<T>&> adds;
    reactive_detail::SubscriberList<const CollectionRemove<T>&> removes;
    reactive_detail::SubscriberList<const CollectionReplace<T>&> replaces;
    reactive_detail::SubscriberList<const CollectionMove<T>&> moves;
    reactive_detail::SubscriberList<const Unit&> resets;
    reactive_detail::SubscriberList<const size_t&> counts;
    std::deque<std::function<void()>> due;  // notices of changes made during a notice

    bool Dirty() const {
      return adds.Dirty() || removes.Dirty() || replaces.Dirty() || moves.Dirty() ||
             resets.Dirty() || counts.Dirty();
    }
    void Settle() {
      due.clear();  // only left over when a subscriber threw
      this->SettleWith(Dirty(), [this] {
        adds.Compact();
        removes.Compact();
        replaces.Compact();
        moves.Compact();
        resets.Compact();
        counts.Compact();
      });
    }
  };

  State& GetState() { return *_state; }

  /// Fails unless `index` is below `limit`.
  static void CheckIndex(size_t index, size_t limit, const char* where) {
    if (index < limit) return;
    throw ArgumentError(std::string("ReactiveCollection.") + where + ": index " +
                        std::to_string(index) + " is out of range (limit " + std::to_string(limit) +
                        ").");
  }

  /// Sends `notify` now, or after the notice under way when there is one.
  template <class Notify>
  static void Announce(State& state, Notify&& notify) {
    if (state.depth > 0) {
      state.due.emplace_back(std::forward<Notify>(notify));
      return;
    }
    reactive_detail::Busy<State> busy(state);
    notify();
    while (!state.due.empty()) {
      std::function<void()> next = std::move(state.due.front());
      state.due.pop_front();
      next();
    }
  }

  /// Calls every subscriber of `list` that there is now.
  template <class Args>
  static void Send(reactive_detail::SubscriberList<const Args&>& list, const Args& args) {
    const size_t count = list.Size();
    for (size_t i = 0; i < count; ++i) {
      auto& entry = list.At(i);
      if (entry.alive) entry.fn(args);
    }
  }

 private:
  template <class Args>
  Observable<Args> ObserveList(reactive_detail::SubscriberList<const Args&> State::*list) const {
    return Observable<Args>([weak = std::weak_ptr<State>(_state),
                             list](typename Observable<Args>::Observer observer) -> Disposable {
      auto state = weak.lock();
      if (!state) return Disposable();
      uint64_t id = ((*state).*list).Add(std::move(observer));
      return Disposable([weak, list, id] {
        if (auto state = weak.lock()) {
          ((*state).*list).Remove(id, state->depth > 0);
        }
      });
    });
  }

  std::shared_ptr<State> _state;
};

/// A list that announces every change: add, removal, replacement, move, clearing and count.
template <class T>
class ReactiveCollection final : public ReadOnlyReactiveCollection<T> {
  using Base = ReadOnlyReactiveCollection<T>;
  using State = typename Base::State;

 public:
  ReactiveCollection() = default;
  explicit ReactiveCollection(std::vector<T> items) : Base(std::move(items)) {}

  void Add(T value) { Insert(this->Count(), std::move(value)); }

  /// Inserts before `index`; `index` may be the count.
  void Insert(size_t index, T value) {
    State& state = this->GetState();
    Base::CheckIndex(index, state.items.size() + 1, "Insert");
    state.items.insert(state.items.begin() + static_cast<std::ptrdiff_t>(index), value);
    size_t count = state.items.size();
    Base::Announce(state, [&state, index, value = std::move(value), count] {
      Base::Send(state.adds, CollectionAdd<T>{index, value});
      Base::Send(state.counts, count);
    });
  }

  /// Removes the first item equal to `value`; says whether there was one.
  bool Remove(const T& value) {
    std::ptrdiff_t index = this->IndexOf(value);
    if (index < 0) return false;
    RemoveAt(static_cast<size_t>(index));
    return true;
  }

  void RemoveAt(size_t index) {
    State& state = this->GetState();
    Base::CheckIndex(index, state.items.size(), "RemoveAt");
    T value = std::move(state.items[index]);
    state.items.erase(state.items.begin() + static_cast<std::ptrdiff_t>(index));
    size_t count = state.items.size();
    Base::Announce(state, [&state, index, value = std::move(value), count] {
      Base::Send(state.removes, CollectionRemove<T>{index, value});
      Base::Send(state.counts, count);
    });
  }

  /// Puts `value` at `index` and announces the replacement, even of an equal item.
  void Replace(size_t index, T value) {
    State& state = this->GetState();
    Base::CheckIndex(index, state.items.size(), "Replace");
    T old = std::exchange(state.items[index], value);
    Base::Announce(state, [&state, index, old = std::move(old), value = std::move(value)] {
      Base::Send(state.replaces, CollectionReplace<T>{index, old, value});
    });
  }

  /// Takes the item at `oldIndex` out and puts it back so that it ends at `newIndex`.
  void Move(size_t oldIndex, size_t newIndex) {
    State& state = this->GetState();
    Base::CheckIndex(oldIndex, state.items.size(), "Move");
    Base::CheckIndex(newIndex, state.items.size(), "Move");
    T value = std::move(state.items[oldIndex]);
    state.items.erase(state.items.begin() + static_cast<std::ptrdiff_t>(oldIndex));
    state.items.insert(state.items.begin() + static_cast<std::ptrdiff_t>(newIndex), value);
    Base::Announce(state, [&state, oldIndex, newIndex, value = std::move(value)] {
      Base::Send(state.moves, CollectionMove<T>{oldIndex, newIndex, value});
    });
  }

  /// Empties the list with one reset notice, and a count notice when it held anything.
  void Clear() {
    State& state = this->GetState();
    bool hadItems = !state.items.empty();
    std::vector<T> gone = std::move(state.items);
    state.items.clear();
    Base::Announce(state, [&state, hadItems] {
      Base::Send(state.resets, Unit{});
      if (hadItems) Base::Send(state.counts, size_t{0});
    });
    // `gone` dies here, outside the list, in case the items' destructors reach back into it.
  }
};

}  // namespace tamsel
