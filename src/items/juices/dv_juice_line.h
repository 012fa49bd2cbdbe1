#pragma once

#include "framework/values/dynamic_value.h"
#include "items/juices/stacking_juice.h"
#include "platform/scene/ref.h"

namespace tamsel {

/// The amount that one effect line of a juice gives its drinker (the context's destination):
/// the drinker's stack count of the juice (its int meta under the juice's key) times the line's
/// amount at the drinker's level, times the Patron's "juiceEffectiveness%" for a hero juice. A
/// Patron consumable is not scaled: its amounts are whole counts, and one of them is the scale.
/// Live, it follows the count, the level and the Patron's value.
class DVJuiceLine final : public DynamicValueReactive<float> {
 public:
  /// The juice on the drinker's spawned copy whose line this reads.
  Ref<StackingJuice> juice;
  /// The line's index in the juice's `Lines`.
  int line = 0;

  static void Describe(Type<DVJuiceLine>& type);

 protected:
  float _Get(const ContextPtr& context) override;
  ReactiveShare<float> _GetReactive(const ContextPtr& context) override;

 private:
  const StackingJuice& Juice() const;
  JuiceLine Line() const;
};

}  // namespace tamsel
