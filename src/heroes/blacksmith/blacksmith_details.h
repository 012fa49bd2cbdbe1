#pragma once

#include "heroes/blacksmith/blacksmith.h"
#include "heroes/blacksmith/blacksmith_tiers.h"
#include "heroes/details/typed_hero_details.h"
#include "platform/data/type.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

/// The Blacksmith's panel: the common rows, then the reach, length, cooldown and damage bonus of
/// its forge buff.
class FireBlacksmithDetails final : public TypedHeroDetails<BlacksmithTier1, Blacksmith> {
 public:
  Ref<Text> forgeRange, forgeDuration, forgeCooldown, forgeBonusDamage;

  static void Describe(Type<FireBlacksmithDetails>& type);

 protected:
  void PrepareOwn(const BlacksmithTier1& tier, Blacksmith* hero, const DetailRows& rows) override;
};

}  // namespace tamsel
