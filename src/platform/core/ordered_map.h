#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tamsel {

/// A hash map that is walked in insertion order, so that nothing the game does depends on where
/// things happen to lie in memory. Erasing leaves a hole that later inserts compact away.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using Item = std::pair<K, V>;

  V* Find(const K& key) {
    auto found = _index.find(key);
    return found == _index.end() ? nullptr : &_slots[found->second]->second;
  }
  const V* Find(const K& key) const {
    auto found = _index.find(key);
    return found == _index.end() ? nullptr : &_slots[found->second]->second;
  }
  bool Contains(const K& key) const { return _index.count(key) != 0; }

  /// The value under `key`, made with `make()` when there is none.
  template <class Make>
  V& GetOrAdd(const K& key, Make&& make) {
    if (V* found = Find(key)) return *found;
    return Insert(key, make());
  }
  V& Insert(const K& key, V value) {
    Compact();
    _index[key] = _slots.size();
    _slots.emplace_back(Item(key, std::move(value)));
    return _slots.back()->second;
  }
  V& operator[](const K& key) {
    return GetOrAdd(key, [] { return V(); });
  }
  /// Adds or replaces; a replaced key keeps its place.
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }
  bool Erase(const K& key) {
    auto found = _index.find(key);
    if (found == _index.end()) return false;
    _slots[found->second].reset();
    _index.erase(found);
    ++_holes;
    return true;
  }
  void Clear() {
    _index.clear();
    _slots.clear();
    _holes = 0;
  }
  size_t Size() const { return _index.size(); }
  bool Empty() const { return _index.empty(); }

  /// Calls `fn(key, value)` for each entry in insertion order.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const auto& slot : _slots) {
      if (slot) fn(slot->first, slot->second);
    }
  }
  template <class Fn>
  void ForEach(Fn&& fn) {
    for (auto& slot : _slots) {
      if (slot) fn(slot->first, slot->second);
    }
  }
  // Walking in insertion order, with structured bindings: `for (auto& [key, value] : map)`.
  template <class Slots, class Item>
  class Iterator {
   public:
    Iterator(Slots* slots, size_t at) : _slots(slots), _at(at) { Skip(); }
    Item& operator*() const { return *(*_slots)[_at]; }
    Item* operator->() const { return &*(*_slots)[_at]; }
    Iterator& operator++() {
      ++_at;
      Skip();
      return *this;
    }
    bool operator!=(const Iterator& other) const { return _at != other._at; }
    bool operator==(const Iterator& other) const { return _at == other._at; }

   private:
    void Skip() {
      while (_at < _slots->size() && !(*_slots)[_at]) ++_at;
    }
    Slots* _slots;
    size_t _at;
  };
  using Slots = std::vector<std::optional<Item>>;
  auto begin() { return Iterator<Slots, Item>(&_slots, 0); }
  auto end() { return Iterator<Slots, Item>(&_slots, _slots.size()); }
  auto begin() const { return Iterator<const Slots, const Item>(&_slots, 0); }
  auto end() const { return Iterator<const Slots, const Item>(&_slots, _slots.size()); }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(Size());
    ForEach([&](const K& key, const V&) { keys.push_back(key); });
    return keys;
  }

 private:
  void Compact() {
    if (_holes == 0 || _holes * 2 < _slots.size()) return;
    std::vector<std::optional<Item>> kept;
    kept.reserve(_index.size());
    for (auto& slot : _slots) {
      if (slot) {
        _index[slot->first] = kept.size();
        kept.push_back(std::move(slot));
      }
    }
    _slots.swap(kept);
    _holes = 0;
  }

  std::unordered_map<K, size_t, Hash> _index;
  std::vector<std::optional<Item>> _slots;
  size_t _holes = 0;
};

}  // namespace tamsel
