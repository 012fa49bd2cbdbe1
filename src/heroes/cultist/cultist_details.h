#pragma once

#include "heroes/cultist/cultist.h"
#include "heroes/cultist/cultist_tiers.h"
#include "heroes/details/typed_hero_details.h"
#include "platform/data/type.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

/// The Cultist's panel: the common rows alone.
class FireCultistDetails final : public TypedHeroDetails<CultistTier1, Cultist> {
 public:
  static void Describe(Type<FireCultistDetails>& type);
};

}  // namespace tamsel
