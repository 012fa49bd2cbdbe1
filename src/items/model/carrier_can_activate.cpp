/*
 * Answers whether the hero carrying an item can use abilities, once through _Get() or as a live
 * value through _GetReactive(). Both find the carrier from the context's source and check it
 * against its categories. The live form nests two watches: the outer one follows the carrier's
 * hero value, and a change there replaces the inner one, which copies the flags into the result.
 */
#include "items/model/carrier_can_activate.h"

#include <memory>

#include "framework/hierarchy/hm_commons.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_extensions.h"

namespace tamsel {
namespace {

const Name kHero("hero");

MemberPtr CarrierOf(const ContextPtr& context) {
  return context ? TamselExtensions::GetHeroMonsterHM(context->src) : nullptr;
}

}  // namespace

// With no carrier both arguments are null, and HMCommons decides the answer.
bool DVCarrierCanActivate::_Get(const ContextPtr& context) {
  MemberPtr carrier = CarrierOf(context);
  return HMCommons::CanActivate(carrier, carrier ? carrier->categories : nullptr);
}

ReactiveShare<bool> DVCarrierCanActivate::_GetReactive(const ContextPtr& context) {
  MemberPtr carrier = CarrierOf(context);
  if (!carrier) return HMCommons::CanActivateReactive(nullptr, nullptr);
  // A summon onto a placed hero keeps its base, and the copies on it, but brings a hero of other
  // categories: each new hero on the base sets the flags watched to its own.
  struct Watched {
    Disposable flags;
  };
  // Shared by the rewatch callback and the last disposer, so both act on the same current
  // subscription.
  auto watched = std::make_shared<Watched>();
  auto result = std::make_shared<ReactiveValue<bool>>(true);
  // Weak, so the callbacks keep neither the result nor the carrier alive.
  std::weak_ptr<ReactiveValue<bool>> weakResult = result;
  std::weak_ptr<HierarchyMember> weakCarrier = carrier;
  auto rewatch = [watched, weakResult, weakCarrier](const Any&) {
    MemberPtr member = weakCarrier.lock();
    // Dropped before the early return, so a vanished carrier or result leaves no old watch behind.
    watched->flags.Dispose();
    if (!member || weakResult.expired()) return;
    ReactiveShare<bool> flags = HMCommons::CanActivateReactive(member, member->categories);
    Disposable follow = Extensions::SubscribeAndDo(*flags.obj, [weakResult](const bool& can) {
      if (auto target = weakResult.lock()) Extensions::SetIfDifferent(target.get(), can);
    });
    DisposableBag both;
    both.Add(std::move(follow));
    both.Add(std::move(flags).ToDisposable());
    watched->flags = std::move(both).ToDisposable();
  };
  ReactiveShare<Any> hero = DVMeta<Any>::GetOrDefaultReactive(carrier, kHero);
  ReactiveShare<bool> share(result);
  share.ExtraDisposables().Add(Extensions::SubscribeAndDo(*hero.obj, rewatch));
  share.ExtraDisposables().Add(std::move(hero).ToDisposable());
  // Ends whichever inner watch is current when the share is disposed; the two outer handles do not
  // cover it.
  share.ExtraDisposables().Add(Disposable([watched] { watched->flags.Dispose(); }));
  return share;
}

}  // namespace tamsel
