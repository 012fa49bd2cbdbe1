#include "framework/outcomes/resource_change_args.h"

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
  auto data = std::make_shared<ContextData>();
  data->Insert(IsTrigger, yes);
  if (isOverTime) data->Insert(IsOverTime, yes);
  data->Insert(SubscriberIsSource, subscriberIsSource ? yes : no);
  data->Insert(SubscriberIsDest, subscriberIsDest ? yes : no);
  data->Insert(ChangeRequested, _boxed[0]);
  data->Insert(ChangeAmount, _boxed[1]);
  data->Insert(PrevValue, _boxed[2]);
  data->Insert(ResourceValue, _boxed[3]);
  if (!isOverTime) data->Insert(SkipIvs, skipIvs ? yes : no);
  data->Insert(Categories, _boxed[4]);
  return data;
}

CategorySetPtr CombinedCategories(const HierarchyMember* source, const HierarchyMember* dest) {
  CategorySetPtr own = source ? source->categories : nullptr;
  if (!dest || !dest->categories) return own;
  auto combined = std::make_shared<CategorySet>();
  if (own) {
    for (Name name : *own) combined->Add(name);
  }
  for (Name name : *dest->categories) combined->Add(name);
  return combined;
}

}  // namespace tamsel
