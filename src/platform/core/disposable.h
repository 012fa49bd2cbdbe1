#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tamsel {

/// A move-only handle that runs one action when disposed or destroyed: a subscription, a share, a
/// timer. `Detach` lets go without running it, for fire-and-forget work that ends by itself.
class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
  Disposable(Disposable&& other) noexcept : _dispose(std::exchange(other._dispose, nullptr)) {}
  Disposable& operator=(Disposable&& other) noexcept {
    if (this != &other) {
      Dispose();
      _dispose = std::exchange(other._dispose, nullptr);
    }
    return *this;
  }
  Disposable(const Disposable&) = delete;
  Disposable& operator=(const Disposable&) = delete;
  ~Disposable() { Dispose(); }

  void Dispose() {
    // Clear first: the action may drop the last owner of this handle.
    if (auto dispose = std::exchange(_dispose, nullptr)) dispose();
  }
  void Detach() { _dispose = nullptr; }
  explicit operator bool() const { return static_cast<bool>(_dispose); }

 private:
  std::function<void()> _dispose;
};

/// Handles disposed together, in the order they were added. What is added while the bag is being
/// disposed is disposed in the same pass.
class DisposableBag {
 public:
  DisposableBag() = default;
  DisposableBag(DisposableBag&&) noexcept = default;
  DisposableBag& operator=(DisposableBag&& other) noexcept {
    if (this != &other) {
      Dispose();
      _items = std::move(other._items);
    }
    return *this;
  }
  ~DisposableBag() { Dispose(); }

  void Add(Disposable handle) {
    if (handle) _items.push_back(std::move(handle));
  }
  DisposableBag& operator+=(Disposable handle) {
    Add(std::move(handle));
    return *this;
  }
  void Dispose() {
    for (size_t i = 0; i < _items.size(); ++i) {
      Disposable handle = std::move(_items[i]);
      handle.Dispose();
    }
    _items.clear();
  }
  size_t Size() const { return _items.size(); }
  bool Empty() const { return _items.empty(); }
  /// Turns the bag into one handle, for whoever disposes it later.
  Disposable ToDisposable() &&;

 private:
  std::vector<Disposable> _items;
};

inline Disposable DisposableBag::ToDisposable() && {
  auto bag = std::make_shared<DisposableBag>(std::move(*this));
  return Disposable([bag] { bag->Dispose(); });
}

}  // namespace tamsel
