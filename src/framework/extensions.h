#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/core/random.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/reactive/reactive_value.h"

namespace tamsel {

class HierarchyMember;
class Object;

/// Small helpers on reactive values and collections that the whole game leans on.
struct Extensions {
  /// Subscribes and makes sure `action` sees the current value exactly once at once, then every
  /// push.
  template <class T, class F>
  [[nodiscard]] static Disposable SubscribeAndDo(const ReadOnlyReactive<T>& prop, F&& action) {
    auto done = std::make_shared<bool>(false);
    Disposable subscription = prop.Subscribe([done, action](const T& value) {
      *done = true;
      action(value);
    });
    if (!*done) action(prop.Value());
    return subscription;
  }

  /// Writes only a different value (exactly, by the type's own equality), then forces the push.
  template <class T>
  static void SetIfDifferent(ReactiveValue<T>* prop, const T& value) {
    if (!prop) return;
    if (prop->Value() == value) return;
    prop->SetAndForce(value);
  }
  template <class T>
  static void SetIfDifferent(const std::shared_ptr<ReactiveValue<T>>& prop, const T& value) {
    SetIfDifferent(prop.get(), value);
  }

  /// Mirrors later additions, removals and replacements of `src` into `dest`.
  template <class T>
  [[nodiscard]] static DisposableBag Connect(const ReadOnlyReactiveCollection<T>& src,
                                             std::shared_ptr<ReactiveCollection<T>> dest) {
    DisposableBag bag;
    std::weak_ptr<ReactiveCollection<T>> weak = dest;
    bag.Add(src.ObserveAdd().Subscribe([weak](const CollectionAdd<T>& add) {
      if (auto d = weak.lock()) d->Add(add.value);
    }));
    bag.Add(src.ObserveRemove().Subscribe([weak](const CollectionRemove<T>& remove) {
      if (auto d = weak.lock()) d->Remove(remove.value);
    }));
    bag.Add(src.ObserveReplace().Subscribe([weak](const CollectionReplace<T>& replace) {
      if (auto d = weak.lock()) {
        d->Remove(replace.oldValue);
        d->Add(replace.newValue);
      }
    }));
    return bag;
  }

  /// Shuffles in place, drawing from the engine's generator.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    size_t n = list.size();
    while (n > 1) {
      size_t j = static_cast<size_t>(Random::Range(0, static_cast<int>(n)));
      --n;
      std::swap(list[j], list[n]);
    }
  }

  /// The member of the nearest host at or above `object`; none past a NonHM marker.
  static std::shared_ptr<HierarchyMember> GetHM(Object* object);
};

}  // namespace tamsel
