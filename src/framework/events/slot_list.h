#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace tamsel {

/// A list walked in slot order, where a removal leaves a hole and the next addition fills the
/// hole left last. Registries and inside tables keep this order, so that who comes first among
/// ties and random draws follows from arrivals and departures alone, never from addresses.
template <class T>
class SlotList {
 public:
  /// Adds `value` and returns its slot.
  size_t Add(T value) {
    ++_count;
    if (!_holes.empty()) {
      size_t slot = _holes.back();
      _holes.pop_back();
      _slots[slot].emplace(std::move(value));
      return slot;
    }
    _slots.emplace_back(std::move(value));
    return _slots.size() - 1;
  }
  /// Empties `slot`; the value dies after the list is whole again.
  void Remove(size_t slot) {
    if (slot >= _slots.size() || !_slots[slot]) return;
    [[maybe_unused]] std::optional<T> gone = std::move(_slots[slot]);
    _slots[slot].reset();
    _holes.push_back(slot);
    --_count;
    if (_count == 0) {
      _slots.clear();
      _holes.clear();
    }
  }
  /// The first slot whose value satisfies `match`, or none.
  template <class Match>
  std::optional<size_t> Find(Match&& match) const {
    for (size_t i = 0; i < _slots.size(); ++i) {
      if (_slots[i] && match(*_slots[i])) return i;
    }
    return std::nullopt;
  }
  T& At(size_t slot) { return *_slots[slot]; }
  const T& At(size_t slot) const { return *_slots[slot]; }
  bool Has(size_t slot) const { return slot < _slots.size() && _slots[slot].has_value(); }
  size_t SlotCount() const { return _slots.size(); }
  size_t Size() const { return _count; }
  bool Empty() const { return _count == 0; }
  /// The `index`-th value in slot order.
  T& Nth(size_t index) {
    for (auto& slot : _slots) {
      if (slot && index-- == 0) return *slot;
    }
    return *_slots.back();
  }
  /// Walks in slot order; `fn` must not add or remove (copy the values first for that).
  template <class Fn>
  void ForEach(Fn&& fn) {
    for (auto& slot : _slots) {
      if (slot) fn(*slot);
    }
  }
  void Clear() {
    std::vector<std::optional<T>> gone;
    gone.swap(_slots);
    _holes.clear();
    _count = 0;
  }

 private:
  std::vector<std::optional<T>> _slots;
  std::vector<size_t> _holes;
  size_t _count = 0;
};

}  // namespace tamsel
