#pragma once

#include "heroes/archer/archer.h"
#include "heroes/archer/archer_tiers.h"
#include "heroes/details/typed_hero_details.h"
#include "platform/data/type.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

/// The Archer's panel: the common rows, then how long its burn lasts and what it takes a second.
class FireArcherDetails final : public TypedHeroDetails<ArcherTier1, Archer> {
 public:
  Ref<Text> burnDuration, burnDps;

  static void Describe(Type<FireArcherDetails>& type);

 protected:
  void PrepareOwn(const ArcherTier1& tier, Archer* hero, const DetailRows& rows) override;
};

}  // namespace tamsel
