#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/disposable.h"

namespace tamsel {

/// The payload of a source that only says "now": a frame, a timer.
struct Unit {
  bool operator==(const Unit&) const { return true; }
  bool operator!=(const Unit&) const { return false; }
};

/// A recipe for a stream of values: subscribing starts it for that one subscriber, and disposing
/// the handle stops it. Reactive values, collection notices, the broker and the frame sources all
/// hand out observables, which `Select`, `Where`, `Skip` and `Take` reshape. Values arrive
/// synchronously, on the main thread, from whatever pushed them.
template <class T>
class Observable {
 public:
  using Observer = std::function<void(const T&)>;
  using SubscribeFunction = std::function<Disposable(Observer)>;

  Observable() = default;
  explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

  /// Starts the stream for `observer`. An observable made empty gives an empty handle.
  [[nodiscard]] Disposable Subscribe(Observer observer) const {
    if (!_subscribe) return Disposable();
    return _subscribe(std::move(observer));
  }

  /// Each value mapped through `map`.
  template <class Map>
  auto Select(Map map) const {
    using R = std::decay_t<std::invoke_result_t<Map&, const T&>>;
    Observable<T> source = *this;
    return Observable<R>([source, map](typename Observable<R>::Observer observer) {
      return source.Subscribe(
          [map, observer = std::move(observer)](const T& value) mutable { observer(map(value)); });
    });
  }

  /// Only the values for which `keep` holds.
  template <class Predicate>
  Observable<T> Where(Predicate keep) const {
    Observable<T> source = *this;
    return Observable<T>([source, keep](Observer observer) {
      return source.Subscribe([keep, observer = std::move(observer)](const T& value) mutable {
        if (keep(value)) observer(value);
      });
    });
  }

  /// All but the first `count` values; `Skip(1)` on a reactive value gives its changes only.
  Observable<T> Skip(size_t count) const {
    Observable<T> source = *this;
    return Observable<T>([source, count](Observer observer) {
      return source.Subscribe(
          [left = count, observer = std::move(observer)](const T& value) mutable {
            if (left > 0) {
              --left;
              return;
            }
            observer(value);
          });
    });
  }

  /// The first `count` values; then the stream lets go of its source, even if that happens within
  /// the subscribing call (a reactive value pushes at once).
  Observable<T> Take(size_t count) const {
    Observable<T> source = *this;
    return Observable<T>([source, count](Observer observer) -> Disposable {
      if (count == 0) return Disposable();
      struct Run {
        size_t left;
        Observer observer;
        Disposable upstream;
      };
      auto run = std::make_shared<Run>(Run{count, std::move(observer), Disposable()});
      // The source holds the run through this callback, and the run holds the source only through
      // its handle, which is weak: no cycle, and a detached stream still ends after `count` values.
      Disposable upstream = source.Subscribe([run](const T& value) {
        if (run->left == 0) return;
        --run->left;
        Observer observer = run->observer;  // stays valid if the observer disposes the stream
        if (run->left == 0) {
          run->upstream.Dispose();
          run->observer = nullptr;
        }
        observer(value);
      });
      if (run->left == 0) return Disposable();
      run->upstream = std::move(upstream);
      return Disposable([run] {
        run->left = 0;
        run->upstream.Dispose();
        run->observer = nullptr;
      });
    });
  }

 private:
  SubscribeFunction _subscribe;
};

}  // namespace tamsel
