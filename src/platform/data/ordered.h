#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tamsel {

/// A map from text to V that is walked in insertion order, so that nothing which iterates it
/// depends on hashing. Lookups go through an index; erasing is linear.
template <class V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;

  V& operator[](const std::string& key) {
    auto found = _index.find(key);
    if (found != _index.end()) return _entries[found->second].second;
    _index.emplace(key, _entries.size());
    _entries.emplace_back(key, V{});
    return _entries.back().second;
  }
  /// Adds or replaces; a replaced key keeps its place.
  void Set(const std::string& key, V value) { (*this)[key] = std::move(value); }
  const V* Find(const std::string& key) const {
    auto found = _index.find(key);
    return found == _index.end() ? nullptr : &_entries[found->second].second;
  }
  V* Find(const std::string& key) {
    auto found = _index.find(key);
    return found == _index.end() ? nullptr : &_entries[found->second].second;
  }
  bool Contains(const std::string& key) const { return _index.count(key) != 0; }
  bool Erase(const std::string& key) {
    auto found = _index.find(key);
    if (found == _index.end()) return false;
    size_t at = found->second;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
    _index.erase(found);
    for (auto& [name, index] : _index) {
      if (index > at) --index;
    }
    return true;
  }
  void Clear() {
    _entries.clear();
    _index.clear();
  }

  size_t Size() const { return _entries.size(); }
  bool Empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
  std::unordered_map<std::string, size_t> _index;
};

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
  bool operator==(const OrderedSet& other) const { return _items == other._items; }

 private:
  std::vector<std::string> _items;
  std::unordered_map<std::string, char> _index;
};

}  // namespace tamsel
