#pragma once

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/random.h"

namespace tamsel {

/// Draws items at random, each with a chance in proportion to its weight, optionally leaving out
/// a set of them. Items are compared by their own equality (identity for pointers).
template <class T, class Hash = std::hash<T>>
class WeightedRandomPool {
 public:
  using Set = std::unordered_set<T, Hash>;
  /// Taken off the top of the draw, so that a draw never lands past the last item.
  static constexpr float Epsilon = 0.000001f;

  double TotalWeight() const { return _totalWeight; }
  size_t Count() const { return _items.size(); }
  /// Each item with the sum of its own weight and the weights of all before it.
  const std::vector<std::pair<T, double>>& Cumulative() const { return _items; }

  void Add(const T& item) { Add(item, 1.0); }
  /// Any weight is taken as given, zero and negative ones too.
  void Add(const T& item, double weight) {
    if (_set.count(item)) throw ArgumentError("Cannot add the same item more than once.");
    _totalWeight += weight;
    _set.insert(item);
    _items.emplace_back(item, _totalWeight);
  }

  void Remove(const T& item) {
    _set.erase(item);
    double before = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
      if (!(_items[i].first == item)) {
        before = _items[i].second;
        continue;
      }
      double weight = _items[i].second - before;
      _totalWeight -= weight;
      _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
      for (size_t j = i; j < _items.size(); ++j) _items[j].second -= weight;
      return;
    }
  }

  /// One item drawn from those outside `exclusions`; none when every item is excluded.
  T Get(const Set* exclusions = nullptr) const {
    if (_items.empty()) throw InvalidOperationError("Must contain items when using Get.");
    return Pick(static_cast<double>(Random::Range(0.0f, DrawTop(exclusions))), exclusions);
  }

  /// The top of the draw range: the weight outside `exclusions`, less `Epsilon`.
  float DrawTop(const Set* exclusions) const {
    double excluded = 0;
    if (exclusions)
      ForEachWeight([&](const T& item, double w) {
        if (exclusions->count(item)) excluded += w;
      });
    return static_cast<float>(_totalWeight - excluded) - Epsilon;
  }

  /// The item that a draw of `r` lands on, skipping the excluded ones.
  T Pick(double r, const Set* exclusions) const {
    double before = 0;
    for (const auto& [item, cumulative] : _items) {
      if (exclusions && exclusions->count(item)) {
        r += cumulative - before;
      } else if (r <= cumulative) {
        return item;
      }
      before = cumulative;
    }
    return T{};
  }

  bool HasElements(const Set* exclusions = nullptr) const {
    if (_items.empty()) return false;
    if (!exclusions) return true;
    for (const auto& entry : _items) {
      if (!exclusions->count(entry.first)) return true;
    }
    return false;
  }

  void Clear() {
    _set.clear();
    _items.clear();
    _totalWeight = 0;
  }

 private:
  template <class Fn>
  void ForEachWeight(Fn&& fn) const {
    double before = 0;
    for (const auto& [item, cumulative] : _items) {
      fn(item, cumulative - before);
      before = cumulative;
    }
  }

  double _totalWeight = 0;
  Set _set;
  std::vector<std::pair<T, double>> _items;
};

}  // namespace tamsel
