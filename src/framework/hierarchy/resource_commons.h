#pragma once

#include "framework/hierarchy/context.h"

namespace tamsel {

/// Gold and experience gains with their floating texts. The context's source is the giver and its
/// destination the receiver; a gain that changes nothing shows nothing and gives 0.
struct ResourceCommons {
  /// Changes the receiver's "gold" through its modifiers, adds the change to the Patron's gold and
  /// shows the whole coins that this completed there. Returns the coins shown.
  static float GainGold(const ContextPtr& ctx, float amount);
  /// Changes the receiver's "experience" and shows the change to a tenth, a half going to the even
  /// neighbour. Returns the change.
  static float GainXP(const ContextPtr& ctx, float amount, bool skipIvs = false);
};

}  // namespace tamsel
