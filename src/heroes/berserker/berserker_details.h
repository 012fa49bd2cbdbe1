#pragma once

#include "heroes/berserker/berserker.h"
#include "heroes/berserker/berserker_tiers.h"
#include "heroes/details/typed_hero_details.h"
#include "platform/data/type.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

/// The Berserker's panel: the common rows, then how often it goes berserk, for how long, and what
/// the fit gives to its cooldowns and its critical chance.
class FireBerserkerDetails final : public TypedHeroDetails<BerserkerTier1, Berserker> {
 public:
  Ref<Text> berserkChance, berserkDuration, berserkCooldownRate, berserkCriticalChance;

  static void Describe(Type<FireBerserkerDetails>& type);

 protected:
  void PrepareOwn(const BerserkerTier1& tier, Berserker* hero, const DetailRows& rows) override;
};

}  // namespace tamsel
