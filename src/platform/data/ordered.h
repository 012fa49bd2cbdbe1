/*
 * Keeps texts in a vector for their order and in a hash index for quick membership tests. Add,
 * Remove and Clear change both together, so a text is in one exactly when it is in the other.
 */
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/ordered_map.h"

namespace tamsel {

/// A set of texts walked in insertion order.
class OrderedSet {
 public:
  OrderedSet() = default;
  OrderedSet(std::initializer_list<std::string> items) {
    for (const std::string& item : items) Add(item);
  }

  /// Whether it was new.
  bool Add(const std::string& item) {
    if (!_index.emplace(item, 0).second) return false;
    _items.push_back(item);
    return true;
  }
  bool Contains(const std::string& item) const { return _index.count(item) != 0; }
  bool Remove(const std::string& item) {
    if (_index.erase(item) == 0) return false;
    // The index tells quickly whether the text is there, but taking it out of the vector is a
    // linear search, and the later items move down in order.
    for (auto it = _items.begin(); it != _items.end(); ++it) {
      if (*it == item) {
        _items.erase(it);
        break;
      }
    }
    return true;
  }
  void Clear() {
    _items.clear();
    _index.clear();
  }

  size_t Size() const { return _items.size(); }
  bool Empty() const { return _items.empty(); }
  const std::vector<std::string>& Items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  // Order counts: {a, b} does not equal {b, a}.
  bool operator==(const OrderedSet& other) const { return _items == other._items; }

 private:
  std::vector<std::string> _items;
  std::unordered_map<std::string, char> _index;
};

}  // namespace tamsel
