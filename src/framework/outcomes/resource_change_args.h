#pragma once

#include <memory>
#include <optional>

#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/context.h"

namespace tamsel {

/// What every resource-change subscriber is told, as its context's data. One record describes a
/// change; `ToData` makes each subscriber its own map, since a subscriber may write into it.
struct ResourceChangeArgs {
  // The data keys, in the order the map holds them.
  static const Name IsTrigger, IsOverTime, SubscriberIsSource, SubscriberIsDest, ChangeRequested,
      ChangeAmount, PrevValue, ResourceValue, SkipIvs, Categories;

  bool isOverTime = false;
  float changeRequested = 0;
  float changeAmount = 0;
  float prevValue = 0;
  float resourceValue = 0;
  bool skipIvs = false;  // not sent for an over-time tick
  CategorySetPtr categories;

  /// The map for a subscriber reached from the source's chain, the destination's, or both.
  std::shared_ptr<ContextData> ToData(bool subscriberIsSource, bool subscriberIsDest) const;

 private:
  /// Every key of a notice of that kind, in order, with no values.
  static ContextData Shape(bool isOverTime);
  /// A map of that shape for one subscriber, its values still to be written.
  static std::shared_ptr<ContextData> Recycled(bool isOverTime);

  // The numbers boxed once per change, then shared by every subscriber's map.
  mutable Any _boxed[5];
  mutable bool _isBoxed = false;
};

/// The categories of a change: the source's own set when the destination has none, else a new set
/// of the source's and the destination's; none when neither has one.
CategorySetPtr CombinedCategories(const HierarchyMember* source, const HierarchyMember* dest);

}  // namespace tamsel
