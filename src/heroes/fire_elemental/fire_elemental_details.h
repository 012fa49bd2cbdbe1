#pragma once

#include "heroes/details/typed_hero_details.h"
#include "heroes/fire_elemental/fire_elemental.h"
#include "heroes/fire_elemental/fire_elemental_tiers.h"
#include "platform/data/type.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

/// The fire elemental's panel: the common rows, then what its consuming flames do and how much
/// damage each kill adds.
class FireFireElementalDetails final : public TypedHeroDetails<FireElementalTier1, FireElemental> {
 public:
  Ref<Text> consumingFlamesDescr, consumingFlamesDamage;

  static void Describe(Type<FireFireElementalDetails>& type);

 protected:
  void PrepareOwn(const FireElementalTier1& tier, FireElemental* hero,
                  const DetailRows& rows) override;
};

}  // namespace tamsel
