#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/disposable.h"
#include "platform/core/shared.h"
#include "platform/reactive/observable.h"
#include "platform/reactive/subscriber_list.h"

namespace tamsel {

/// Anything that pushes, seen without its type: lets a derived value watch inputs of mixed types.
class ReactiveSource : public Shared {
 public:
  /// Calls `fn` after each later push (not at once).
  [[nodiscard]] virtual Disposable WatchChanges(std::function<void()> fn) const = 0;
};

/// The read-only face of a reactive value: what a share hands out and what watchers hold.
///
/// Pushes are synchronous and survive their subscribers. During a push a subscriber may:
/// - unsubscribe itself or others: those not yet called are not called;
/// - subscribe: the newcomer gets the current value at once, inside `Subscribe`, and is not called
///   again by the push under way, so it never sees one value twice;
/// - write the value again: the nested push runs to its end at once, and the push it interrupted
///   stops, since everyone it had not reached has just been given the newer value. Every subscriber
///   therefore sees the current value last;
/// - drop the last owner of the source: the push still ends normally, and the source dies after it.
/// The argument a subscriber receives is the held value itself; after writing the source, it reads
/// the new one. An exception from a subscriber ends the push and reaches the writer.
template <class T>
class ReadOnlyReactive : public ReactiveSource {
 public:
  using Observer = std::function<void(const T&)>;

  ReadOnlyReactive(const ReadOnlyReactive&) = delete;
  ReadOnlyReactive& operator=(const ReadOnlyReactive&) = delete;
  ~ReadOnlyReactive() override { State::Release(_state); }

  const T& Value() const { return _state->value; }

  /// Pushes the current value to `fn` at once, then every later push, until the handle is disposed.
  [[nodiscard]] Disposable Subscribe(Observer fn) const {
    return SubscribeTo(_state, std::move(fn), true);
  }

  /// Every later push, without the current value.
  [[nodiscard]] Disposable SubscribeChanges(Observer fn) const {
    return SubscribeTo(_state, std::move(fn), false);
  }

  [[nodiscard]] Disposable WatchChanges(std::function<void()> fn) const override {
    return SubscribeChanges([fn = std::move(fn)](const T&) { fn(); });
  }

  /// The current value and then every push, as a stream. It does not keep the source alive.
  Observable<T> Observe() const { return MakeObservable(true); }
  /// Every later push, as a stream.
  Observable<T> ObserveChanges() const { return MakeObservable(false); }

  size_t SubscriberCount() const { return _state->subscribers.AliveCount(); }

 protected:
  explicit ReadOnlyReactive(T initial) : _state(std::make_shared<State>(std::move(initial))) {}

  /// Stores `value` and reports whether it differed (by ==; a type without == always differs).
  bool StoreIfDifferent(T& value) {
    if constexpr (std::is_invocable_r_v<bool, std::equal_to<>, const T&, const T&>) {
      if (_state->value == value) return false;
    }
    _state->value = std::move(value);
    return true;
  }
  void Store(T value) { _state->value = std::move(value); }

  /// Pushes the held value to every subscriber there is now. Touches nothing of `this` once the
  /// first subscriber runs, since that one may drop the source.
  void Push() { PushState(*_state); }

 private:
  struct State : reactive_detail::PushState<State> {
    explicit State(T initial) : value(std::move(initial)) {}
    T value;
    reactive_detail::SubscriberList<const T&> subscribers;
    uint64_t version = 0;  // counts pushes, so that one interrupted by a newer push can stop

    void Settle() {
      this->SettleWith(subscribers.Dirty(), [this] { subscribers.Compact(); });
    }
  };

  static void PushState(State& state) {
    reactive_detail::Busy<State> busy(state);
    const uint64_t version = ++state.version;
    const size_t count = state.subscribers.Size();
    for (size_t i = 0; i < count; ++i) {
      auto& entry = state.subscribers.At(i);
      if (!entry.alive) continue;
      entry.fn(state.value);
      if (state.version != version) break;
    }
  }

  static Disposable SubscribeTo(std::shared_ptr<State> state, Observer fn, bool withCurrent) {
    uint64_t id = state->subscribers.Add(std::move(fn));
    Disposable handle([weak = std::weak_ptr<State>(state), id] {
      if (auto state = weak.lock()) {
        state->subscribers.Remove(id, state->depth > 0);
      }
    });
    if (withCurrent) {
      // Counted as a push, so that the list keeps still while the newcomer runs.
      reactive_detail::Busy<State> busy(*state);
      state->subscribers.Back().fn(state->value);
    }
    return handle;
  }

  Observable<T> MakeObservable(bool withCurrent) const {
    return Observable<T>([weak = std::weak_ptr<State>(_state), withCurrent](Observer observer) {
      auto state = weak.lock();
      return state ? SubscribeTo(state, std::move(observer), withCurrent) : Disposable();
    });
  }

  std::shared_ptr<State> _state;
};

/// A value that pushes to its subscribers when it changes. A shared plain object: hold it by
/// `std::shared_ptr`, and hand out `ReadOnlyReactive<T>` to those who only watch.
template <class T>
class ReactiveValue final : public ReadOnlyReactive<T> {
 public:
  ReactiveValue() : ReadOnlyReactive<T>(T{}) {}
  explicit ReactiveValue(T initial) : ReadOnlyReactive<T>(std::move(initial)) {}

  /// Stores `value` and pushes it, only when it differs from the held one.
  void Set(T value) {
    if (this->StoreIfDifferent(value)) this->Push();
  }
  /// Stores `value` and pushes it, equal or not.
  void SetAndForce(T value) {
    this->Store(std::move(value));
    this->Push();
  }
  /// Pushes the held value again.
  void ForceNotify() { this->Push(); }
};

}  // namespace tamsel
