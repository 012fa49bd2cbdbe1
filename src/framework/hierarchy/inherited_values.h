#pragma once

#include <memory>

#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/shared_pool.h"
#include "platform/core/name.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/reactive/reactive_value.h"

namespace tamsel {

class HierarchyMember;

/// One stat modifier: a live float owned by whoever set it. Two are the same only when they are
/// the same object.
using Modifier = std::shared_ptr<const ReadOnlyReactive<float>>;
using ModifierList = ReactiveCollection<Modifier>;
using ModifierListPtr = std::shared_ptr<ModifierList>;
using FloatValue = std::shared_ptr<ReactiveValue<float>>;

struct IvListKey {
  Name key, category;
  bool operator==(const IvListKey& other) const {
    return key == other.key && category == other.category;
  }
};
struct IvAggregateKey {
  Name key;
  const CategorySet* set;  // by identity: the aggregate reads its set once
  bool operator==(const IvAggregateKey& other) const {
    return key == other.key && set == other.set;
  }
};
struct IvKeyHash {
  size_t operator()(const IvListKey& k) const { return k.key.Id() * 0x9E3779B1u ^ k.category.Id(); }
  size_t operator()(const IvAggregateKey& k) const {
    return k.key.Id() * 0x9E3779B1u ^ std::hash<const void*>()(k.set);
  }
};

/// The stat modifiers of one member for one resource: what was set here, the inherited lists (own
/// modifiers followed by every ancestor's) and the live aggregates folded from them.
class ResourceIVs final : public Shared {
 public:
  ResourceIVs(std::weak_ptr<HierarchyMember> owner, Name resource);

  SharedPool<IvListKey, ModifierListPtr, IvKeyHash>& Locals() { return _locals; }
  SharedPool<IvListKey, ModifierListPtr, IvKeyHash>& Inherited() { return _inherited; }
  SharedPool<IvAggregateKey, FloatValue, IvKeyHash>& Aggregates() { return _aggregates; }
  bool HoldsNothing() const {
    return _locals.Count() == 0 && _aggregates.Count() == 0 && _inherited.Count() == 0;
  }

  /// Folds `values` by the rule that the key's last character names; throws for an unknown rule.
  static float Fold(Name key, const std::vector<Modifier>& values);

 private:
  friend class InheritedValues;
  ModifierListPtr MakeInherited(const IvListKey& key, DisposableBag& bag);
  FloatValue MakeAggregate(const IvAggregateKey& key, DisposableBag& bag);

  std::weak_ptr<HierarchyMember> _owner;
  Name _resource;
  SharedPool<IvListKey, ModifierListPtr, IvKeyHash> _locals;
  SharedPool<IvListKey, ModifierListPtr, IvKeyHash> _inherited;
  SharedPool<IvAggregateKey, FloatValue, IvKeyHash> _aggregates;
  // Aggregates are built for one call's set object; this holds it while the build runs.
  CategorySetPtr _building;
};

/// A member's stat modifiers, seen by the member and everything below it. A key's last character
/// picks how modifiers combine: "+" sum, "%" one plus the sum, "*" product, "~" average.
class InheritedValues {
 public:
  explicit InheritedValues(std::weak_ptr<HierarchyMember> owner);

  void Set(Name key, Modifier value, Name category = Name(), Name resource = Name());
  void Clear(Name key, const Modifier& value, Name category = Name(), Name resource = Name());
  /// The folded value now. Adds "" to `categories` (the caller's own set); an absent set means
  /// {""}.
  float Get(Name key, const CategorySetPtr& categories = nullptr, Name resource = Name());
  /// `Get` of each of `count` keys into `out`, in one walk up the tree.
  void GetEach(const Name* keys, float* out, size_t count, const CategorySetPtr& categories,
               Name resource = Name());
  /// A share of the live aggregate, which pushes every change of the fold.
  [[nodiscard]] Share<FloatValue> GetReactive(Name key, CategorySetPtr categories = nullptr,
                                              Name resource = Name());

  SharedPool<Name, std::shared_ptr<ResourceIVs>>& ResourceStores() { return _resourceIvs; }

 private:
  friend class ResourceIVs;

  std::weak_ptr<HierarchyMember> _owner;
  SharedPool<Name, std::shared_ptr<ResourceIVs>> _resourceIvs;
};

}  // namespace tamsel
