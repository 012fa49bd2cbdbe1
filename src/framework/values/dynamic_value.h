#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "framework/extensions.h"
#include "framework/hierarchy/context.h"
#include "framework/hierarchy/shared_pool.h"
#include "framework/values/kind_names.h"
#include "framework/values/value_kinds.h"
#include "platform/core/any.h"
#include "platform/core/shared.h"
#include "platform/data/type.h"
#include "platform/reactive/reactive_value.h"

namespace tamsel {

/// A live value handed to one caller: a share of a read-only reactive value.
template <class T>
using ReactiveShare = Share<std::shared_ptr<const ReadOnlyReactive<T>>>;

/// Any dynamic value, seen without its type: evaluates to an untyped value.
class IDynamicValue : public Shared {
 public:
  virtual Any GetAsObject(const ContextPtr& context) = 0;
};

/// A small expression node that computes a T from a context. Nodes keep no evaluation state, so
/// one node may be shared and evaluated with many contexts at once. A stored `ctxOverride`
/// replaces whatever context the caller passes.
template <class T>
class DynamicValue : public IDynamicValue {
 public:
  using ValueType = T;
  ContextPtr ctxOverride;

  T Get(const ContextPtr& context) { return _Get(ctxOverride ? ctxOverride : context); }

  static void Describe(Type<DynamicValue>& type) {
    type.Name(std::string("DynamicValue(") + ArgName<T>::value + ")");
  }
  /// The result as an untyped value: a plain value held, an absent reference or text empty.
  Any GetAsObject(const ContextPtr& context) final { return ValueKind<T>::ToAny(Get(context)); }

 protected:
  virtual T _Get(const ContextPtr& context) = 0;
};

/// A dynamic value that can also be watched live.
template <class T>
class DynamicValueReactive : public DynamicValue<T> {
 public:
  /// A share of a reactive value that holds the result and pushes each change until disposed.
  [[nodiscard]] ReactiveShare<T> GetReactive(const ContextPtr& context) {
    return _GetReactive(this->ctxOverride ? this->ctxOverride : context);
  }

  static void Describe(Type<DynamicValueReactive>& type) {
    type.Name(std::string("DynamicValueReactive(") + ArgName<T>::value + ")");
    type.template Base<DynamicValue<T>>();
  }

 protected:
  virtual ReactiveShare<T> _GetReactive(const ContextPtr& context) = 0;
};

template <class T>
using DV = std::shared_ptr<DynamicValue<T>>;
template <class T>
using DVR = std::shared_ptr<DynamicValueReactive<T>>;

/// A list of child nodes that data may leave out: a missing list and an empty one differ.
template <class T>
using DVList = std::optional<std::vector<DV<T>>>;
template <class T>
using DVRList = std::optional<std::vector<DVR<T>>>;

/// A configurable input: a literal that a dynamic sibling (a field named like it, with "_D")
/// overrides when set.
template <class T>
T ValueOr(const DV<T>& dynamic, const T& literal, const ContextPtr& context) {
  return dynamic ? dynamic->Get(context) : literal;
}

// The four shapes that a live evaluation takes.
namespace live {

/// A value that never changes, in a share of its own.
template <class T>
ReactiveShare<T> Snapshot(T value) {
  return ReactiveShare<T>(std::make_shared<ReactiveValue<T>>(std::move(value)));
}

/// A reactive value that the node does not own, wrapped in a share that releases nothing.
template <class T>
ReactiveShare<T> PassThrough(std::shared_ptr<const ReadOnlyReactive<T>> value) {
  return ReactiveShare<T>(std::move(value));
}

/// f(child), recomputed on each push of the child; the result owns the child's share.
template <class R, class C, class F>
ReactiveShare<R> Mapped(ReactiveShare<C> child, F f) {
  auto result = std::make_shared<ReactiveValue<R>>(f(child.obj->Value()));
  ReactiveShare<R> share(result);
  std::weak_ptr<ReactiveValue<R>> weak = result;
  Disposable subscription = child.obj->SubscribeChanges([weak, f](const C& value) {
    if (auto target = weak.lock()) Extensions::SetIfDifferent(target.get(), f(value));
  });
  share.ExtraDisposables().Add(std::move(subscription));
  share.ExtraDisposables().Add(std::move(child).ToDisposable());
  return share;
}

/// fold(values of every child, in list order), recomputed on each push of any child. A missing
/// list and an empty one give their own fixed results.
template <class R, class C, class Fold>
ReactiveShare<R> Folded(const std::vector<DVR<C>>* children, const ContextPtr& context,
                        R whenMissing, R whenEmpty, Fold fold) {
  if (!children) return Snapshot<R>(std::move(whenMissing));
  if (children->empty()) return Snapshot<R>(std::move(whenEmpty));
  auto result = std::make_shared<ReactiveValue<R>>(whenEmpty);
  ReactiveShare<R> share(result);
  auto inputs = std::make_shared<std::vector<std::shared_ptr<const ReadOnlyReactive<C>>>>();
  for (const DVR<C>& child : *children) {
    if (!child) throw ArgumentMissingError("A list of dynamic values has an empty entry.");
    ReactiveShare<C> childShare = child->GetReactive(context);
    inputs->push_back(childShare.obj);
    share.ExtraDisposables().Add(std::move(childShare).ToDisposable());
  }
  std::weak_ptr<ReactiveValue<R>> weak = result;
  std::weak_ptr<std::vector<std::shared_ptr<const ReadOnlyReactive<C>>>> weakInputs = inputs;
  auto refold = [weak, weakInputs, fold](const C&) {
    auto target = weak.lock();
    auto values = weakInputs.lock();
    if (!target || !values) return;
    std::vector<C> current;
    current.reserve(values->size());
    for (const auto& input : *values) current.push_back(input->Value());
    Extensions::SetIfDifferent(target.get(), fold(current));
  };
  share.ExtraDisposables().Add(Disposable([inputs] {}));
  for (const auto& input : *inputs) share.ExtraDisposables().Add(input->Subscribe(refold));
  return share;
}

}  // namespace live
}  // namespace tamsel
