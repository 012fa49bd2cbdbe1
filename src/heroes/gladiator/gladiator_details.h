#pragma once

#include "heroes/details/typed_hero_details.h"
#include "heroes/gladiator/gladiator.h"
#include "heroes/gladiator/gladiator_tiers.h"
#include "platform/data/type.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

/// The Gladiator's panel: the common rows alone.
class FireGladiatorDetails final : public TypedHeroDetails<GladiatorTier1, Gladiator> {
 public:
  static void Describe(Type<FireGladiatorDetails>& type);
};

}  // namespace tamsel
