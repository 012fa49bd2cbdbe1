#pragma once

#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

class Hero;
class HeroData;

/// The type-specific numbers of one hero type on the hero details page: the root component of the
/// panel template a tier names as its details panel. The page makes a fresh panel at each of its
/// updates and calls `Prepare` once; the panel never refreshes itself.
class HeroDetails : public Component {
 public:
  /// Fills the labels for `heroData`, a tier of the panel's own type. With `hero` (a placed hero of
  /// that type) the labels show its live values in bold; without one (browsing the catalogue) the
  /// tier's own values, and for what grows with the level its base and growth.
  virtual void Prepare(const HeroData& heroData, Hero* hero) = 0;

  static void Describe(Type<HeroDetails>&) {}
};

}  // namespace tamsel
