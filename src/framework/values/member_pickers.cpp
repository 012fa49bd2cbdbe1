/*
 * Resolves hierarchy members, or sets of them, from a context, an event, a scene object or a
 * physics query. The set nodes share one path: DynamicValueHMs::_Get asks GetWithoutConditions for
 * candidates and then filters them by `condition`, so a subclass supplies candidates only. In the
 * two set nodes here a missing result means that no candidate was found, while an empty set means
 * that the condition rejected them all.
 */
#include "framework/values/member_pickers.h"

#include "framework/extensions.h"
#include "framework/hierarchy/hm_attached.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace tamsel {

void DVHMPicker::Describe(Type<DVHMPicker>& type) {
  NameKind(type, "DVHMPicker")
      .Base<DynamicValue<MemberPtr>>()
      .Field("contextDepth", &DVHMPicker::contextDepth)
      .Field("fromSource", &DVHMPicker::fromSource)
      .Field("ancestorDepth", &DVHMPicker::ancestorDepth);
}

MemberPtr DVHMPicker::_Get(const ContextPtr& context) {
  ContextPtr reached = context ? context->GetAncestor(contextDepth) : nullptr;
  // A null context and a missing ancestor context both end in a null member rather than an error.
  if (!reached) return nullptr;
  MemberPtr member = fromSource ? reached->src : reached->dest;
  if (ancestorDepth == 0 || !member) return member;
  return member->GetAncestor(ancestorDepth);
}

void DVHMFromEvent::Describe(Type<DVHMFromEvent>& type) {
  NameKind(type, "DVHMFromEvent")
      .Base<DynamicValueReactive<MemberPtr>>()
      .Field("event_Unsafe", &DVHMFromEvent::event_Unsafe);
}

// The caller's context is ignored, so ctxOverride has no effect here either; event_Unsafe must be
// set.
MemberPtr DVHMFromEvent::_Get(const ContextPtr&) {
  const ContextPtr& offered = event_Unsafe->Context()->Value();
  return offered ? offered->dest : nullptr;
}

ReactiveShare<MemberPtr> DVHMFromEvent::_GetReactive(const ContextPtr&) {
  auto member = std::make_shared<ReactiveValue<MemberPtr>>();
  ReactiveShare<MemberPtr> share(member);
  std::weak_ptr<ReactiveValue<MemberPtr>> weak = member;
  // The callback holds the value weakly, so the subscription alone does not keep it alive once the
  // share is gone.
  share.ExtraDisposables().Add(
      Extensions::SubscribeAndDo(*event_Unsafe->Context(), [weak](const ContextPtr& offered) {
        Extensions::SetIfDifferent(weak.lock(), offered ? offered->dest : MemberPtr());
      }));
  return share;
}

void DVHMFromGameObject::Describe(Type<DVHMFromGameObject>& type) {
  NameKind(type, "DVHMFromGameObject")
      .Base<DynamicValue<MemberPtr>>()
      .Field("hmBehaviour", &DVHMFromGameObject::hmBehaviour)
      .Field("gameObject_D", &DVHMFromGameObject::gameObject_D);
}

void DVHMAttachedDest::Describe(Type<DVHMAttachedDest>& type) {
  NameKind(type, "DVHMAttachedDest")
      .Base<DynamicValue<MemberPtr>>()
      .Field("useSource", &DVHMAttachedDest::useSource);
}

MemberPtr DVHMAttachedDest::_Get(const ContextPtr& context) {
  if (!context) return nullptr;
  // The cast gives null both for a missing member and for one that is not an HMAttached, so either
  // yields null.
  auto attached = std::dynamic_pointer_cast<HMAttached>(useSource ? context->src : context->dest);
  return attached ? attached->Dest()->Value() : nullptr;
}

MemberPtr DVHMFromGameObject::_Get(const ContextPtr& context) {
  // Once gameObject_D is set its answer is final: hmBehaviour is not a fallback when no member is
  // found.
  if (gameObject_D) return Extensions::GetHM(gameObject_D->Get(context).Get());
  return hmBehaviour ? hmBehaviour->hm_Unsafe : nullptr;
}

void DVHMCategories::Describe(Type<DVHMCategories>& type) {
  NameKind(type, "DVHMCategories")
      .Base<DynamicValue<CategorySetPtr>>()
      .Field("hmBehaviour", &DVHMCategories::hmBehaviour)
      .Field("hm_D", &DVHMCategories::hm_D);
}

CategorySetPtr DVHMCategories::_Get(const ContextPtr& context) {
  MemberPtr member;
  // hm_D wins even when it returns null, which gives no categories. A behaviour without a member,
  // by contrast, falls through to the context's dest.
  if (hm_D) {
    member = hm_D->Get(context);
  } else if (hmBehaviour && hmBehaviour->hm_Unsafe) {
    member = hmBehaviour->hm_Unsafe;
  } else if (context) {
    member = context->dest;
  }
  return member ? member->categories : nullptr;
}

void DynamicValueHMs::Describe(Type<DynamicValueHMs>& type) {
  // Uses type.Name and not NameKind, so aliases pending for a registration are not added to this
  // base.
  type.Name("DynamicValueHMs")
      .Base<DynamicValue<MaybeMembers>>()
      .Field("condition", &DynamicValueHMs::condition);
}

MaybeMembers DynamicValueHMs::_Get(const ContextPtr& context) {
  MaybeMembers found = GetWithoutConditions(context);
  if (!HasConditions() || !condition || !found) return found;
  MemberSet kept;
  for (const MemberPtr& member : *found) {
    // Each candidate is tested as the dest of a context of its own that keeps the caller's src:
    // for candidates A and B, the condition runs once with dest A and once with dest B.
    auto picked = Context::Make(context ? context->src : nullptr, member, context);
    if (condition->Get(picked)) kept.Add(member);
  }
  return kept;
}

void DVHMsPicker::Describe(Type<DVHMsPicker>& type) {
  NameKind(type, "DVHMsPicker").Base<DynamicValueHMs>().Field("picker", &DVHMsPicker::picker);
}

MaybeMembers DVHMsPicker::GetWithoutConditions(const ContextPtr& context) {
  MemberPtr member = picker ? picker->Get(context) : nullptr;
  // No member gives a missing set, not an empty one, so _Get returns it without running the
  // condition.
  if (!member) return std::nullopt;
  MemberSet set;
  set.Add(member);
  return set;
}

// Works in two passes: hosts are first gathered into a set, so a member with three colliders in
// range reaches `condition` once. Nothing is sorted by distance, and a null condition accepts
// every member.
std::vector<MemberPtr> DVHMsNearest::Do(const Vec3& from, float withinDistance, int layerMask,
                                        const ContextPtr&,
                                        const std::function<bool(const MemberPtr&)>& condition) {
  MemberSet found;
  for (Collider* collider : Physics::OverlapSphere(
           from, withinDistance, static_cast<LayerMask>(layerMask), QueryTriggers::Ignore)) {
    HMBehaviour* host = collider->GetObject().GetComponentInParent<HMBehaviour>(true);
    if (host && host->hm_Unsafe) found.Add(host->hm_Unsafe);
  }
  std::vector<MemberPtr> members;
  for (const MemberPtr& member : found) {
    if (!condition || condition(member)) members.push_back(member);
  }
  return members;
}

void DVHMsNearest::Describe(Type<DVHMsNearest>& type) {
  NameKind(type, "DVHMsNearest")
      .Base<DynamicValueHMs>()
      .Field("withinDistance", &DVHMsNearest::withinDistance)
      .Field("withinDistance_D", &DVHMsNearest::withinDistance_D)
      .Field("from", &DVHMsNearest::from)
      .Field("from_D", &DVHMsNearest::from_D)
      .Field("layerMask", &DVHMsNearest::layerMask);
}

MaybeMembers DVHMsNearest::GetWithoutConditions(const ContextPtr& context) {
  Vec3 centre;
  // from_D wins over from. With neither set the centre is the context's dest, so both context and
  // dest must then be present.
  if (from_D) {
    centre = from_D->Get(context)->Position();
  } else if (from) {
    centre = from->Position();
  } else {
    centre = context->dest->GameObject().transform.Position();
  }
  float radius = ValueOr(withinDistance_D, withinDistance, context);
  // No condition is passed, because DynamicValueHMs::_Get filters the returned set itself.
  std::vector<MemberPtr> members = Do(centre, radius, layerMask, nullptr, nullptr);
  if (members.empty()) return std::nullopt;
  MemberSet set;
  for (const MemberPtr& member : members) set.Add(member);
  return set;
}

}  // namespace tamsel
