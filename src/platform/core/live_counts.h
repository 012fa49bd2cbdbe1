#pragma once

namespace tamsel {

/// How many subscriptions and pool shares are held now, for the leak checks of tests: once a scene
/// and everyone's handles are gone, both return to what they were before it.
struct LiveCounts {
  static inline int subscriptions = 0;  // callback-list and push-source entries not yet removed
  static inline int shares = 0;         // pool shares not yet disposed
};

}  // namespace tamsel
