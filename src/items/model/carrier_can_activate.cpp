#include "items/model/carrier_can_activate.h"

#include "framework/hierarchy/hm_commons.h"
#include "game/controller/tamsel_extensions.h"

namespace tamsel {
namespace {

MemberPtr CarrierOf(const ContextPtr& context) {
  return context ? TamselExtensions::GetHeroMonsterHM(context->src) : nullptr;
}

}  // namespace

bool DVCarrierCanActivate::_Get(const ContextPtr& context) {
  MemberPtr carrier = CarrierOf(context);
  return HMCommons::CanActivate(carrier, carrier ? carrier->categories : nullptr);
}

ReactiveShare<bool> DVCarrierCanActivate::_GetReactive(const ContextPtr& context) {
  MemberPtr carrier = CarrierOf(context);
  return HMCommons::CanActivateReactive(carrier, carrier ? carrier->categories : nullptr);
}

}  // namespace tamsel
