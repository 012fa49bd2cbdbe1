#pragma once

#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/constant_values.h"
#include "framework/values/dynamic_value.h"

namespace tamsel {

/// The context an inner value is evaluated on for another member: the same source, `member` as
/// destination, and the given context as where it came from, so its data stays reachable.
inline ContextPtr PickedContext(const ContextPtr& context, const MemberPtr& member) {
  return Context::Make(context ? context->src : nullptr, member, context);
}

/// The picked context for the member of `dynamic` when set (even when it gives none), else for
/// the host's member.
inline ContextPtr PickedContext(const ContextPtr& context, const DV<MemberPtr>& dynamic,
                                const Ref<HMBehaviour>& host) {
  MemberPtr member = dynamic ? dynamic->Get(context) : host ? host->hm_Unsafe : nullptr;
  return PickedContext(context, member);
}

/// An inner value evaluated on another member, once.
template <class T>
class DVPick final : public DynamicValue<T> {
 public:
  Ref<HMBehaviour> hmBehaviour;
  DV<MemberPtr> hm_D;
  DV<T> dynamicValue;
  static void Describe(Type<DVPick>& type) {
    NameGeneric<DVPick, T>(type, "DVPick").template Base<DynamicValue<T>>();
    type.Field("hmBehaviour", &DVPick::hmBehaviour)
        .Field("hm_D", &DVPick::hm_D)
        .Field("dynamicValue", &DVPick::dynamicValue);
  }

 protected:
  T _Get(const ContextPtr& context) override {
    ContextPtr picked = PickedContext(context, hm_D, hmBehaviour);
    return Required(dynamicValue, "DVPick")->Get(picked);
  }
};

/// An inner value on another member; a watch picks the member once, when it begins.
template <class T>
class DVPickReactive final : public DynamicValueReactive<T> {
 public:
  Ref<HMBehaviour> hmBehaviour_Unsafe;
  DV<MemberPtr> hm_DUnsafe;
  DVR<T> dynamicValue;
  static void Describe(Type<DVPickReactive>& type) {
    NameGeneric<DVPickReactive, T>(type, "DVPickReactive").template Base<DynamicValueReactive<T>>();
    type.Field("hmBehaviour_Unsafe", &DVPickReactive::hmBehaviour_Unsafe)
        .Field("hm_DUnsafe", &DVPickReactive::hm_DUnsafe)
        .Field("dynamicValue", &DVPickReactive::dynamicValue);
  }

 protected:
  T _Get(const ContextPtr& context) override {
    ContextPtr picked = PickedContext(context, hm_DUnsafe, hmBehaviour_Unsafe);
    return Required(dynamicValue, "DVPickReactive")->Get(picked);
  }
  ReactiveShare<T> _GetReactive(const ContextPtr& context) override {
    ContextPtr picked = PickedContext(context, hm_DUnsafe, hmBehaviour_Unsafe);
    return Required(dynamicValue, "DVPickReactive")->GetReactive(picked);
  }
};

/// An inner value on a watched member: when the member changes, the inner watch moves to it.
template <class T>
class DVPickFullReactive final : public DynamicValueReactive<T> {
 public:
  DVR<MemberPtr> hm_Propunsafe;
  DVR<T> dynamicValue;
  static void Describe(Type<DVPickFullReactive>& type) {
    NameGeneric<DVPickFullReactive, T>(type, "DVPickFullReactive")
        .template Base<DynamicValueReactive<T>>();
    type.Field("hm_Propunsafe", &DVPickFullReactive::hm_Propunsafe)
        .Field("dynamicValue", &DVPickFullReactive::dynamicValue);
  }

 protected:
  T _Get(const ContextPtr& context) override {
    MemberPtr member = Required(hm_Propunsafe, "DVPickFullReactive")->Get(context);
    return Required(dynamicValue, "DVPickFullReactive")->Get(PickedContext(context, member));
  }
  ReactiveShare<T> _GetReactive(const ContextPtr& context) override {
    struct State {
      std::shared_ptr<ReactiveValue<T>> result = std::make_shared<ReactiveValue<T>>(T{});
      DisposableBag inner;  // the current member's watch, replaced at each move
    };
    auto state = std::make_shared<State>();
    ReactiveShare<T> share(state->result);
    DVR<T> inner = Required(dynamicValue, "DVPickFullReactive");
    ReactiveShare<MemberPtr> member =
        Required(hm_Propunsafe, "DVPickFullReactive")->GetReactive(context);
    auto memberValue = member.obj;
    std::weak_ptr<State> weak = state;
    share.ExtraDisposables().Add(std::move(member).ToDisposable());
    share.ExtraDisposables().Add(Disposable([state] { state->inner.Dispose(); }));
    share.ExtraDisposables().Add(
        Extensions::SubscribeAndDo(*memberValue, [weak, inner, context](const MemberPtr& m) {
          auto s = weak.lock();
          if (!s) return;
          s->inner.Dispose();
          s->inner = DisposableBag();
          ReactiveShare<T> innerShare = inner->GetReactive(PickedContext(context, m));
          auto value = innerShare.obj;
          s->inner.Add(std::move(innerShare).ToDisposable());
          s->inner.Add(Extensions::SubscribeAndDo(*value, [weak](const T& v) {
            if (auto held = weak.lock()) Extensions::SetIfDifferent(held->result, v);
          }));
        }));
    return share;
  }
};

}  // namespace tamsel
