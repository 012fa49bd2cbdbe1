#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/core/disposable.h"
#include "platform/core/error.h"
#include "platform/core/live_counts.h"
#include "platform/core/ordered_map.h"

namespace tamsel {

template <class U>
class Share;

namespace pool_detail {
/// What a share tells its pool on release.
template <class U>
struct Releaser {
  virtual ~Releaser() = default;
  /// `address` is the object's, taken when the share was made: `obj` may have been moved out since.
  virtual void Disposed(const void* address) = 0;
};
}  // namespace pool_detail

/// One claim on a shared object. Whoever receives a share owns it and disposes it once (a move-only
/// handle: it disposes itself when it goes). Its extra handles are disposed with it, after the pool
/// has been told, so that an entry's own clean-up runs before what the share tied to it.
template <class U>
class Share {
 public:
  U obj{};

  Share() = default;
  /// A standalone share: disposing it only disposes its extra handles.
  explicit Share(U object) : obj(std::move(object)), _live(true) { ++LiveCounts::shares; }
  Share(std::weak_ptr<pool_detail::Releaser<U>> pool, U object)
      : obj(std::move(object)), _pool(std::move(pool)), _address(obj.get()), _live(true) {
    ++LiveCounts::shares;
  }
  Share(Share&& other) noexcept
      : obj(std::move(other.obj)),
        _pool(std::move(other._pool)),
        _address(other._address),
        _extra(std::move(other._extra)),
        _live(std::exchange(other._live, false)) {}
  Share& operator=(Share&& other) noexcept {
    if (this != &other) {
      Dispose();
      obj = std::move(other.obj);
      _pool = std::move(other._pool);
      _address = other._address;
      _extra = std::move(other._extra);
      _live = std::exchange(other._live, false);
    }
    return *this;
  }
  Share(const Share&) = delete;
  Share& operator=(const Share&) = delete;
  ~Share() { Dispose(); }

  DisposableBag& ExtraDisposables() {
    if (!_extra) _extra = std::make_unique<DisposableBag>();
    return *_extra;
  }
  bool Live() const { return _live; }
  explicit operator bool() const { return _live; }

  void Dispose() {
    if (!_live) return;
    _live = false;
    --LiveCounts::shares;
    if (auto pool = _pool.lock()) pool->Disposed(_address);
    if (_extra) _extra->Dispose();
  }

  /// Hands the share to a bag or another share's extra handles.
  Disposable ToDisposable() && {
    auto held = std::make_shared<Share>(std::move(*this));
    return Disposable([held] { held->Dispose(); });
  }

 private:
  std::weak_ptr<pool_detail::Releaser<U>> _pool;
  const void* _address = nullptr;
  std::unique_ptr<DisposableBag> _extra;
  bool _live = false;
};

/// A keyed, counted pool of shared objects (`U` is a shared pointer). The first `Get` of a key
/// makes the object; every share of the key holds that one object; on the last release the
/// destroyer says whether the entry goes. Entries are walked in the order they were made.
template <class K, class U, class Hash = std::hash<K>>
class SharedPool {
 public:
  using Spawner = std::function<U(const K&)>;
  using SpawnerWithDisposables = std::function<U(const K&, DisposableBag&)>;
  using Destroyer = std::function<bool(const U&)>;

  SharedPool() : _impl(std::make_shared<Impl>()) {}
  SharedPool(SharedPool&&) noexcept = default;
  SharedPool& operator=(SharedPool&&) noexcept = default;

  Spawner& spawner() { return _impl->spawner; }
  SpawnerWithDisposables& spawnerWithDisposables() { return _impl->spawnerWithDisposables; }
  Destroyer& destroyer() { return _impl->destroyer; }

  [[nodiscard]] Share<U> Get(const K& key) {
    return Take(key, [this, &key](Entry& made) {
      Impl& impl = *_impl;
      if (impl.spawner) {
        made.obj = impl.spawner(key);
      } else if (impl.spawnerWithDisposables) {
        made.extra = std::make_unique<DisposableBag>();
        made.obj = impl.spawnerWithDisposables(key, *made.extra);
      } else {
        throw NullReferenceError("Either spawner or spawnerWithDisposables must be provided.");
      }
    });
  }
  /// As `Get`, but a missing object is made by `make(bag)` instead of the spawners: for a key that
  /// names its object without holding it, where the maker is the caller who has it at hand.
  template <class Make>
  [[nodiscard]] Share<U> GetOrMake(const K& key, Make&& make) {
    return Take(key, [&make](Entry& made) {
      made.extra = std::make_unique<DisposableBag>();
      made.obj = make(*made.extra);
    });
  }

  /// The object of `key` without taking a share; nullptr when there is none.
  const U* Peek(const K& key) const {
    const Entry* entry = _impl->objects.Find(key);
    return entry ? &entry->obj : nullptr;
  }
  size_t Count() const { return _impl->objects.Size(); }
  /// The number of live shares of `key`'s object.
  int ShareCount(const K& key) const {
    const Entry* entry = _impl->objects.Find(key);
    return entry ? entry->count : 0;
  }
  template <class Fn>
  void ForEach(Fn&& fn) const {
    _impl->objects.ForEach([&](const K& key, const Entry& entry) { fn(key, entry.obj); });
  }
  std::vector<K> Keys() const { return _impl->objects.Keys(); }

 private:
  struct Entry {
    U obj{};
    int count = 0;
    std::unique_ptr<DisposableBag> extra;
  };
  static const void* Address(const U& obj) { return static_cast<const void*>(obj.get()); }

  template <class Fill>
  Share<U> Take(const K& key, Fill&& fill) {
    Impl& impl = *_impl;
    Entry* entry = impl.objects.Find(key);
    if (!entry) {
      Entry made;
      fill(made);
      // The maker may have made the same key meanwhile; the first one made stays.
      if (!impl.objects.Find(key)) impl.objects.Insert(key, std::move(made));
      entry = impl.objects.Find(key);
    }
    if (entry->count == 0) impl.reverse[Address(entry->obj)] = key;
    ++entry->count;
    return Share<U>(std::weak_ptr<pool_detail::Releaser<U>>(_impl), entry->obj);
  }

  struct Impl final : pool_detail::Releaser<U> {
    Spawner spawner;
    SpawnerWithDisposables spawnerWithDisposables;
    Destroyer destroyer;
    OrderedMap<K, Entry, Hash> objects;
    std::unordered_map<const void*, K> reverse;  // for lookup only, never walked

    void Disposed(const void* address) override {
      auto found = reverse.find(address);
      if (found == reverse.end()) return;
      Entry* entry = objects.Find(found->second);
      if (!entry || Address(entry->obj) != address) return;
      if (entry->count > 1) {
        --entry->count;
        return;
      }
      // The last share: the key and the object are copied, since the destroyer may touch the pool.
      K key = found->second;
      U obj = entry->obj;
      if (!destroyer) throw NullReferenceError("A destroyed must be provided.");
      bool drop = destroyer(obj);
      entry = objects.Find(key);  // the destroyer may have touched the pool
      if (!entry) return;
      reverse.erase(address);
      entry->count = 0;
      if (drop) {
        std::unique_ptr<DisposableBag> extra = std::move(entry->extra);
        U keep = entry->obj;  // the object outlives its own clean-up
        objects.Erase(key);
        if (extra) extra->Dispose();
      }
    }
  };

  std::shared_ptr<Impl> _impl;
};

}  // namespace tamsel
