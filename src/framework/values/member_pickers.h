#pragma once

#include <functional>
#include <vector>

#include "framework/events/event.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/dynamic_value.h"
#include "platform/physics/layers.h"

namespace tamsel {

/// A member reached from the context: `contextDepth` steps up the chain, its source or
/// destination, then `ancestorDepth` steps up the member tree.
class DVHMPicker final : public DynamicValue<MemberPtr> {
 public:
  int contextDepth = 0;
  bool fromSource = false;
  int ancestorDepth = 0;
  static void Describe(Type<DVHMPicker>& type);

 protected:
  MemberPtr _Get(const ContextPtr& context) override;
};

/// The destination of an attached member: the context's source when `useSource`, else its
/// destination. Any other member, or none, gives none.
class DVHMAttachedDest final : public DynamicValue<MemberPtr> {
 public:
  bool useSource = false;
  static void Describe(Type<DVHMAttachedDest>& type);

 protected:
  MemberPtr _Get(const ContextPtr& context) override;
};

/// The destination of the context an event offers now; live, it follows the event's target.
class DVHMFromEvent final : public DynamicValueReactive<MemberPtr> {
 public:
  Ref<Event> event_Unsafe;
  static void Describe(Type<DVHMFromEvent>& type);

 protected:
  MemberPtr _Get(const ContextPtr& context) override;
  ReactiveShare<MemberPtr> _GetReactive(const ContextPtr& context) override;
};

/// The member of a scene object's nearest host, or of a given host.
class DVHMFromGameObject final : public DynamicValue<MemberPtr> {
 public:
  Ref<HMBehaviour> hmBehaviour;
  DV<Ref<Object>> gameObject_D;
  static void Describe(Type<DVHMFromGameObject>& type);

 protected:
  MemberPtr _Get(const ContextPtr& context) override;
};

/// A member's own category set (the very object), of `hm_D`, a host's member or the destination.
class DVHMCategories final : public DynamicValue<CategorySetPtr> {
 public:
  Ref<HMBehaviour> hmBehaviour;
  DV<MemberPtr> hm_D;
  static void Describe(Type<DVHMCategories>& type);

 protected:
  CategorySetPtr _Get(const ContextPtr& context) override;
};

/// A set of members, optionally filtered by a condition evaluated on each of them.
class DynamicValueHMs : public DynamicValue<MaybeMembers> {
 public:
  DV<bool> condition;
  virtual MaybeMembers GetWithoutConditions(const ContextPtr& context) = 0;
  virtual bool HasConditions() const { return false; }
  static void Describe(Type<DynamicValueHMs>& type);

 protected:
  MaybeMembers _Get(const ContextPtr& context) override;
};

/// The one member a picker gives, as a set; the condition is never applied.
class DVHMsPicker final : public DynamicValueHMs {
 public:
  std::shared_ptr<DVHMPicker> picker;
  MaybeMembers GetWithoutConditions(const ContextPtr& context) override;
  static void Describe(Type<DVHMsPicker>& type);
};

/// The members whose solid colliders meet a ball, in the order the physics reports them (not by
/// distance).
class DVHMsNearest final : public DynamicValueHMs {
 public:
  float withinDistance = 0;
  DV<float> withinDistance_D;
  TransformRef from;
  DV<TransformRef> from_D;
  int layerMask = static_cast<int>(Layers::All);

  static std::vector<MemberPtr> Do(const Vec3& from, float withinDistance, int layerMask,
                                   const ContextPtr& context,
                                   const std::function<bool(const MemberPtr&)>& condition);
  MaybeMembers GetWithoutConditions(const ContextPtr& context) override;
  bool HasConditions() const override { return true; }
  static void Describe(Type<DVHMsNearest>& type);
};

}  // namespace tamsel
