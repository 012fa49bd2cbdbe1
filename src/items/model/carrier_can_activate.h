#pragma once

#include "framework/values/dynamic_value.h"

namespace tamsel {

/// Whether the hero carrying the context's source (an item's own member) may use abilities of
/// its own categories. An item's member is never stunned or silenced itself: what stops the item
/// is what stops its carrier, and live, the categories of whichever hero stands on the carrier's
/// base now.
class DVCarrierCanActivate final : public DynamicValueReactive<bool> {
 protected:
  bool _Get(const ContextPtr& context) override;
  ReactiveShare<bool> _GetReactive(const ContextPtr& context) override;
};

}  // namespace tamsel
