#pragma once

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"
#include "framework/values/meta_reader.h"

namespace tamsel {

/// Reads a resource of the context's destination (the member's store, or its nearest ancestor's).
class DVResource final : public DynamicValueReactive<float> {
 public:
  Name key;
  DV<MaybeText> key_D;

  /// The resource's value now, or 0 when the store has no entry; creates nothing.
  static float GetOrDefault(const MemberPtr& hm, Name key);
  /// A share of the resource's own reactive value, made at 0 when absent.
  [[nodiscard]] static ReactiveShare<float> GetOrDefaultReactive(const MemberPtr& hm, Name key);
  static void Describe(Type<DVResource>& type);

 protected:
  float _Get(const ContextPtr& context) override;
  ReactiveShare<float> _GetReactive(const ContextPtr& context) override;
};

/// Reads a folded stat of the context's destination.
class DVIV final : public DynamicValueReactive<float> {
 public:
  Name iv_Unsafe;
  Name resource_Unsafe;
  CategorySetPtr categories_Unsafe;
  DV<CategorySetPtr> categories_DUnsafe;
  static void Describe(Type<DVIV>& type);

 protected:
  float _Get(const ContextPtr& context) override;
  ReactiveShare<float> _GetReactive(const ContextPtr& context) override;

 private:
  CategorySetPtr Categories(const ContextPtr& context) const;
};

/// Reads a named value of a context's data, `contextDepth` steps up the chain and, with
/// `recursive`, further up while the key is absent. A present key ends the walk.
template <class T>
class DVData final : public DynamicValue<T> {
 public:
  Name key;
  DV<MaybeText> key_D;
  int contextDepth = 0;
  bool recursive = false;

  static T GetOrDefault(ContextPtr context, Name key, bool recursive) {
    for (; context; context = context->from) {
      if (context->data) {
        if (const Any* found = context->data->Find(key)) return ValueKind<T>::FromAny(*found);
      }
      if (!recursive) break;
    }
    return T{};
  }

  static void Describe(Type<DVData>& type) {
    NameGeneric<DVData, T>(type, "DVData").template Base<DynamicValue<T>>();
    type.Field("key", &DVData::key)
        .Field("key_D", &DVData::key_D)
        .Field("contextDepth", &DVData::contextDepth)
        .Field("recursive", &DVData::recursive);
  }

 protected:
  T _Get(const ContextPtr& context) override {
    Name k = KeyOf(key_D, key, context);
    ContextPtr start = context && contextDepth != 0 ? context->GetAncestor(contextDepth) : context;
    return GetOrDefault(start, k, recursive);
  }
};

}  // namespace tamsel
