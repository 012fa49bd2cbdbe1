#include "framework/outcomes/resource_change_args.h"

#include <vector>

#include "framework/hierarchy/hierarchy_member.h"

namespace tamsel {

const Name ResourceChangeArgs::IsTrigger("isTrigger");
const Name ResourceChangeArgs::IsOverTime("isOverTime");
const Name ResourceChangeArgs::SubscriberIsSource("subscriberIsSource");
const Name ResourceChangeArgs::SubscriberIsDest("subscriberIsDest");
const Name ResourceChangeArgs::ChangeRequested("changeRequested");
const Name ResourceChangeArgs::ChangeAmount("changeAmount");
const Name ResourceChangeArgs::PrevValue("prevValue");
const Name ResourceChangeArgs::ResourceValue("resourceValue");
const Name ResourceChangeArgs::SkipIvs("skipIvs");
const Name ResourceChangeArgs::Categories("categories");

std::shared_ptr<ContextData> ResourceChangeArgs::ToData(bool subscriberIsSource,
                                                        bool subscriberIsDest) const {
  // Copies of an Any share its value, so the flags cost no allocation.
  static const Any yes(true), no(false);
  if (!_isBoxed) {
    _boxed[0] = Any(changeRequested);
    _boxed[1] = Any(changeAmount);
    _boxed[2] = Any(prevValue);
    _boxed[3] = Any(resourceValue);
    _boxed[4] = categories ? Any(categories) : Any();
    _isBoxed = true;
  }
  std::shared_ptr<ContextData> data = Recycled(isOverTime);
  const Any* values[10];
  size_t count = 0;
  values[count++] = &yes;
  if (isOverTime) values[count++] = &yes;
  values[count++] = subscriberIsSource ? &yes : &no;
  values[count++] = subscriberIsDest ? &yes : &no;
  for (size_t i = 0; i < 4; ++i) values[count++] = &_boxed[i];
  if (!isOverTime) values[count++] = skipIvs ? &yes : &no;
  values[count++] = &_boxed[4];
  size_t at = 0;
  for (auto& entry : *data) entry.second = *values[at++];
  return data;
}

namespace {

/// Whether a map still has exactly the keys of a notice's shape, in order: a subscriber may have
/// added or removed some.
bool SameKeys(const ContextData& map, const ContextData& shape) {
  if (map.Size() != shape.Size()) return false;
  auto at = shape.begin();
  for (const auto& entry : map) {
    if (entry.first != at->first) return false;
    ++at;
  }
  return true;
}

}  // namespace

std::shared_ptr<ContextData> ResourceChangeArgs::Recycled(bool isOverTime) {
  // Every notice of one shape has the same keys in the same order, and most subscribers let go of
  // their context within the call. A map that only this pool still holds is reused as it is; the
  // caller then overwrites every value.
  struct Pool {
    ContextData shape;
    std::vector<std::shared_ptr<ContextData>> maps;
  };
  static Pool pools[2] = {{Shape(false), {}}, {Shape(true), {}}};
  constexpr size_t MaxPooled = 8;
  Pool& pool = pools[isOverTime ? 1 : 0];
  for (std::shared_ptr<ContextData>& map : pool.maps) {
    if (map.use_count() != 1) continue;
    if (SameKeys(*map, pool.shape)) return map;
    map = std::make_shared<ContextData>(pool.shape);
    return map;
  }
  auto map = std::make_shared<ContextData>(pool.shape);
  if (pool.maps.size() < MaxPooled) pool.maps.push_back(map);
  return map;
}

ContextData ResourceChangeArgs::Shape(bool isOverTime) {
  ContextData shape;
  shape.Insert(IsTrigger, Any());
  if (isOverTime) shape.Insert(IsOverTime, Any());
  for (Name key : {SubscriberIsSource, SubscriberIsDest, ChangeRequested, ChangeAmount, PrevValue,
                   ResourceValue}) {
    shape.Insert(key, Any());
  }
  if (!isOverTime) shape.Insert(SkipIvs, Any());
  shape.Insert(Categories, Any());
  return shape;
}

CategorySetPtr CombinedCategories(const HierarchyMember* source, const HierarchyMember* dest) {
  CategorySetPtr own = source ? source->categories : nullptr;
  if (!dest || !dest->categories) return own;
  auto combined = std::make_shared<CategorySet>();
  combined->Reserve((own ? own->Size() : 0) + dest->categories->Size() + 1);  // and "" later
  if (own) {
    for (Name name : *own) combined->Add(name);
  }
  for (Name name : *dest->categories) combined->Add(name);
  return combined;
}

}  // namespace tamsel
