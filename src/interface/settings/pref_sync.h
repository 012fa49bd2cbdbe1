#pragma once

#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/data/ordered.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// Mirrors preference keys into meta values of its member, so that data can read and change them:
/// at creation each key's stored value is written as meta, and from then on every value of that
/// meta is stored. A stored value of another type reads as the default (false, 0 or empty), and so
/// does an int outside the range `intRanges` gives its key.
class PrefSync final : public Component {
 public:
  std::vector<Name> boolPrefs, floatPrefs, intPrefs, stringPrefs;
  /// Inclusive [min, max] of an int key; keys without one take any int.
  OrderedMap<Name, Vec2> intRanges;

  void Created() override;
  void Destroyed() override { _disp.Dispose(); }

  static void Describe(Type<PrefSync>& type);

 private:
  int StoredInt(Name key) const;

  MemberPtr _hm;
  DisposableBag _disp;
};

}  // namespace tamsel
