/*
 * Gathers evaluated values into sets and tests values for membership or emptiness, with one-off
 * and live forms. SetOf picks the container for T and supplies the add, contains and compare
 * operations, so the classes that use it need no code particular to text or Any. One-off readers
 * evaluate their children on each call and pass the results to MakeSet. The live set keeps a State
 * that watches its entries, rebuilds the set when one changes, and publishes only when membership
 * differs.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/serialisable_collection.h"
#include "framework/values/constant_values.h"
#include "framework/values/dynamic_value.h"

namespace tamsel {

/// Untyped values, each held once, compared by their own equality; in the order added.
class AnySet final : public Shared {
 public:
  // The scan is linear, so filling the set with n different values takes on the order of n²
  // comparisons. A duplicate leaves the first one in place: adding 3, 5, 3 keeps 3, 5.
  bool Add(const Any& value) {
    if (Contains(value)) return false;
    _values.push_back(value);
    return true;
  }
  bool Contains(const Any& value) const {
    return std::find(_values.begin(), _values.end(), value) != _values.end();
  }
  size_t Size() const { return _values.size(); }
  const std::vector<Any>& Values() const { return _values; }

 private:
  std::vector<Any> _values;
};

/// The set type that gathers values of T: texts gather into a category set.
template <class T>
struct SetOf;
template <>
struct SetOf<MaybeText> {
  using Ptr = CategorySetPtr;
  // Absent text adds nothing, so the set may end up smaller than the list it came from, or empty.
  static void Add(CategorySet& set, const MaybeText& value) {
    if (value) set.Add(Name(*value));
  }
  static bool Contains(const CategorySet& set, const MaybeText& value) {
    return value && set.Contains(Name(*value));
  }
  static bool SameMembers(const CategorySet& a, const CategorySet& b) {
    if (a.Size() != b.Size()) return false;
    for (Name name : a) {
      if (!b.Contains(name)) return false;
    }
    return true;
  }
};
template <>
struct SetOf<Any> {
  using Ptr = std::shared_ptr<AnySet>;
  static void Add(AnySet& set, const Any& value) { set.Add(value); }
  static bool Contains(const AnySet& set, const Any& value) { return set.Contains(value); }
  // Equal sizes plus one-way containment are enough because neither set holds a value twice: {1,
  // 2} and {1, 3} pass the size test and fail on 2.
  static bool SameMembers(const AnySet& a, const AnySet& b) {
    if (a.Size() != b.Size()) return false;
    for (const Any& value : a.Values()) {
      if (!b.Contains(value)) return false;
    }
    return true;
  }
};
template <class T>
using SetPtr = typename SetOf<T>::Ptr;

template <class T>
SetPtr<T> MakeSet(const std::vector<T>& values) {
  auto set = std::make_shared<typename SetPtr<T>::element_type>();
  for (const T& value : values) SetOf<T>::Add(*set, value);
  return set;
}

/// A set of its entries' values; no list or an empty one gives no set.
template <class T>
class DVHashSet final : public DynamicValue<SetPtr<T>> {
 public:
  DVList<T> values;
  static void Describe(Type<DVHashSet>& type) {
    NameGeneric<DVHashSet, T>(type, "DVHashSet").template Base<DynamicValue<SetPtr<T>>>();
    type.Field("values", &DVHashSet::values);
  }

 protected:
  SetPtr<T> _Get(const ContextPtr& context) override {
    if (!values || values->empty()) return nullptr;
    std::vector<T> evaluated;
    for (const DV<T>& entry : *values)
      evaluated.push_back(Required(entry, "DVHashSet")->Get(context));
    return MakeSet(evaluated);
  }
};

/// A live set over a changing collection of live entries.
template <class T>
class DVHashSetReactive final : public DynamicValueReactive<SetPtr<T>> {
 public:
  using Collection = SerializableReactiveCollection<DVR<T>>;
  std::shared_ptr<Collection> values;
  static void Describe(Type<DVHashSetReactive>& type) {
    NameGeneric<DVHashSetReactive, T>(type, "DVHashSetReactive")
        .template Base<DynamicValueReactive<SetPtr<T>>>();
    type.Field("values", &DVHashSetReactive::values);
  }

 protected:
  SetPtr<T> _Get(const ContextPtr& context) override {
    if (!values || !values->collection || values->collection->Count() == 0) return nullptr;
    std::vector<T> evaluated;
    for (const DVR<T>& entry : values->collection->Items()) {
      evaluated.push_back(Required(entry, "DVHashSetReactive")->Get(context));
    }
    return MakeSet(evaluated);
  }
  ReactiveShare<SetPtr<T>> _GetReactive(const ContextPtr& context) override;
};

template <class T>
ReactiveShare<SetPtr<T>> DVHashSetReactive<T>::_GetReactive(const ContextPtr& context) {
  // _Get answers a missing collection with no set, but a live reader would have nothing to
  // subscribe to, so it throws.
  if (!values || !values->collection) {
    throw ArgumentMissingError("DVHashSetReactive has no collection of values.");
  }
  struct Watch {
    DisposableBag bag;
    std::shared_ptr<const ReadOnlyReactive<T>> value;
  };
  struct State {
    std::shared_ptr<ReactiveValue<SetPtr<T>>> prop = std::make_shared<ReactiveValue<SetPtr<T>>>();
    std::vector<std::pair<DVR<T>, std::unique_ptr<Watch>>> watching;  // in the order watched
    ContextPtr context;
    // False while the first entries are started, so that the immediate calls from SubscribeAndDo
    // don't publish a half-filled set.
    bool ready = false;

    // Rebuilds from all watched values instead of patching, since entries may share a value: with
    // a, a, b, dropping one a still leaves {a, b}, and nothing is published.
    void Update() {
      std::vector<T> current;
      for (const auto& [entry, watch] : watching) current.push_back(watch->value->Value());
      SetPtr<T> set = MakeSet(current);
      const SetPtr<T>& held = prop->Value();
      // `held` is null only before the first publication, so the first set goes out even when it
      // is empty.
      if (held && SetOf<T>::SameMembers(*held, *set)) return;
      prop->SetAndForce(set);
    }
    void Start(const DVR<T>& entry, const std::weak_ptr<State>& weak) {
      auto watch = std::make_unique<Watch>();
      ReactiveShare<T> share = Required(entry, "DVHashSetReactive")->GetReactive(context);
      watch->value = share.obj;
      watch->bag.Add(std::move(share).ToDisposable());
      // The Watch is on the heap, so this reference stays good when the pointer moves into the
      // vector or the vector grows.
      Watch& held = *watch;
      watching.emplace_back(entry, std::move(watch));
      // The state owns this subscription through `watching`, so the callback holds the state
      // weakly; a strong pointer would form a cycle.
      held.bag.Add(Extensions::SubscribeAndDo(*held.value, [weak](const T&) {
        auto state = weak.lock();
        if (state && state->ready) state->Update();
      }));
    }
    // Ends only the first watch found for the entry; an entry listed twice keeps its other one. An
    // entry that isn't watched is ignored.
    void Stop(const DVR<T>& entry) {
      auto found = std::find_if(watching.begin(), watching.end(),
                                [&](const auto& pair) { return pair.first == entry; });
      if (found == watching.end()) return;
      // Taken off the list before disposal, so an Update set off meanwhile no longer counts this
      // entry.
      std::unique_ptr<Watch> watch = std::move(found->second);
      watching.erase(found);
      watch->bag.Dispose();
    }
  };
  auto state = std::make_shared<State>();
  state->context = context;
  std::weak_ptr<State> weak = state;
  ReactiveShare<SetPtr<T>> share(state->prop);
  const auto& collection = *values->collection;
  for (const DVR<T>& entry : collection.Items()) state->Start(entry, weak);
  state->ready = true;
  state->Update();
  DisposableBag& extra = share.ExtraDisposables();
  // No Update is needed here: Start's subscription calls back at once, and `ready` is already
  // true.
  extra.Add(collection.ObserveAdd().Subscribe([weak](const CollectionAdd<DVR<T>>& add) {
    if (auto s = weak.lock()) s->Start(add.value, weak);
  }));
  extra.Add(collection.ObserveReplace().Subscribe([weak](const CollectionReplace<DVR<T>>& r) {
    if (auto s = weak.lock()) {
      // Stop publishes nothing by itself, so a replacement shows up as one change, without an
      // interim set that lacks both values.
      s->Stop(r.oldValue);
      s->Start(r.newValue, weak);
    }
  }));
  extra.Add(collection.ObserveRemove().Subscribe([weak](const CollectionRemove<DVR<T>>& remove) {
    if (auto s = weak.lock()) {
      s->Stop(remove.value);
      s->Update();
    }
  }));
  // This capture is the one lasting strong hold on the state; without it the weak pointers above
  // would expire on return and the set would stop following changes.
  extra.Add(Disposable([state] {
    for (auto& [entry, watch] : state->watching) watch->bag.Dispose();
    state->watching.clear();
  }));
  return share;
}

/// Whether a set holds a value; no set holds nothing.
template <class T>
class DVHashSetContains final : public DynamicValue<bool> {
 public:
  DV<SetPtr<T>> set;
  T value{};
  DV<T> value_D;
  static void Describe(Type<DVHashSetContains>& type) {
    NameGeneric<DVHashSetContains, T>(type, "DVHashSetContains")
        .template Base<DynamicValue<bool>>();
    type.Field("set", &DVHashSetContains::set)
        .Field("value", &DVHashSetContains::value)
        .Field("value_D", &DVHashSetContains::value_D);
  }

 protected:
  bool _Get(const ContextPtr& context) override {
    SetPtr<T> s = Required(set, "DVHashSetContains")->Get(context);
    // Answers before the value is worked out, so `value_D` isn't evaluated when there is no set.
    if (!s) return false;
    return SetOf<T>::Contains(*s, ValueOr(value_D, value, context));
  }
};

/// Whether a value differs from its type's empty value; no child counts as a value.
template <class T>
class DVNonDefault final : public DynamicValue<bool> {
 public:
  DV<T> value;
  static void Describe(Type<DVNonDefault>& type) {
    NameGeneric<DVNonDefault, T>(type, "DVNonDefault").template Base<DynamicValue<bool>>();
    type.Field("value", &DVNonDefault::value);
  }

 protected:
  // For a float, 0 gives false and 0.5 gives true; text counts as a value whenever it is present.
  bool _Get(const ContextPtr& context) override {
    return !value || !ValueKind<T>::IsEmpty(value->Get(context));
  }
};

template <class T>
class DVNonDefaultReactive final : public DynamicValueReactive<bool> {
 public:
  DVR<T> value;
  static void Describe(Type<DVNonDefaultReactive>& type) {
    NameGeneric<DVNonDefaultReactive, T>(type, "DVNonDefaultReactive")
        .template Base<DynamicValueReactive<bool>>();
    type.Field("value", &DVNonDefaultReactive::value);
  }

 protected:
  bool _Get(const ContextPtr& context) override {
    return !value || !ValueKind<T>::IsEmpty(value->Get(context));
  }
  ReactiveShare<bool> _GetReactive(const ContextPtr& context) override {
    if (!value) return live::Snapshot(true);
    return live::Mapped<bool, T>(value->GetReactive(context),
                                 [](const T& v) { return !ValueKind<T>::IsEmpty(v); });
  }
};

}  // namespace tamsel
