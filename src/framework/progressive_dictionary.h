#pragma once

#include "platform/core/error.h"

#include "platform/core/ordered_map.h"

namespace tamsel {

/// A table that answers a key it lacks with the last answer it gave, so that entries at some keys
/// hold until the next one when asked in rising order. The first answer is seeded from `Initial`.
template <class TKey, class TVal, class Hash = std::hash<TKey>>
class ProgressiveDictionary {
 public:
  using Map = OrderedMap<TKey, TVal, Hash>;
  virtual ~ProgressiveDictionary() = default;

  virtual TKey Initial() const = 0;
  /// Read anew on every call, so a subclass may build it each time.
  virtual const Map& Data() const = 0;

  TVal Get(const TKey& key) {
    if (!_gottenOnce) {
      _gottenOnce = true;
      const TVal* initial = Data().Find(Initial());
      if (!initial) throw KeyNotFoundError("ProgressiveDictionary: no entry for the initial key.");
      _item = *initial;
    }
    if (const TVal* found = Data().Find(key)) _item = *found;
    return _item;
  }

 private:
  TVal _item{};
  bool _gottenOnce = false;
};

}  // namespace tamsel
