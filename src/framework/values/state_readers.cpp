/*
 * Reads resources and folded stats of the context's destination, as a number now or as a live
 * share. The live paths take a share of the member's own value, wrap the same object as a float
 * share and attach the original share to it. The context and its destination must be non-null,
 * since both are used without a check.
 */
#include "framework/values/state_readers.h"

namespace tamsel {

float DVResource::GetOrDefault(const MemberPtr& hm, Name key) {
  const FloatValue* entry = hm->Resources().Peek(key);
  return entry ? (*entry)->Value() : 0.0f;
}

ReactiveShare<float> DVResource::GetOrDefaultReactive(const MemberPtr& hm, Name key) {
  Share<FloatValue> resource = hm->Resources().Get(key);
  ReactiveShare<float> share(resource.obj);
  // Keeps the hold on the resource for as long as the float share lives. `resource.obj` is read
  // before this line because the move gives the share away.
  share.ExtraDisposables().Add(std::move(resource).ToDisposable());
  return share;
}

void DVResource::Describe(Type<DVResource>& type) {
  NameKind(type, "DVResource")
      .Base<DynamicValueReactive<float>>()
      .Field("key", &DVResource::key)
      .Field("key_D", &DVResource::key_D);
}

float DVResource::_Get(const ContextPtr& context) {
  return GetOrDefault(context->dest, KeyOf(key_D, key, context));
}

ReactiveShare<float> DVResource::_GetReactive(const ContextPtr& context) {
  return GetOrDefaultReactive(context->dest, KeyOf(key_D, key, context));
}

void DVIV::Describe(Type<DVIV>& type) {
  NameKind(type, "DVIV")
      .Base<DynamicValueReactive<float>>()
      .Field("iv_Unsafe", &DVIV::iv_Unsafe)
      .Field("resource_Unsafe", &DVIV::resource_Unsafe)
      .Field("categories_Unsafe", &DVIV::categories_Unsafe)
      .Field("categories_DUnsafe", &DVIV::categories_DUnsafe);
}

// A dynamic set wins whenever one is assigned, even if it evaluates to null; the literal is not a
// fallback for that.
CategorySetPtr DVIV::Categories(const ContextPtr& context) const {
  return categories_DUnsafe ? categories_DUnsafe->Get(context) : categories_Unsafe;
}

float DVIV::_Get(const ContextPtr& context) {
  return context->dest->Ivs().Get(iv_Unsafe, Categories(context), resource_Unsafe);
}

ReactiveShare<float> DVIV::_GetReactive(const ContextPtr& context) {
  Share<FloatValue> aggregate =
      context->dest->Ivs().GetReactive(iv_Unsafe, Categories(context), resource_Unsafe);
  ReactiveShare<float> share(aggregate.obj);
  share.ExtraDisposables().Add(std::move(aggregate).ToDisposable());
  return share;
}

}  // namespace tamsel
