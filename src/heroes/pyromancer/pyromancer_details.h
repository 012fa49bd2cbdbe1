#pragma once

#include "heroes/details/typed_hero_details.h"
#include "heroes/pyromancer/pyromancer.h"
#include "heroes/pyromancer/pyromancer_tiers.h"
#include "platform/data/type.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

/// The Pyromancer's panel: the common rows with the radius of its explosions, then the cooldown
/// rate its fervor gives.
class FirePyromancerDetails final : public TypedHeroDetails<PyromancerTier1, Pyromancer> {
 public:
  Ref<Text> attackAoE, fervorSpeed;

  static void Describe(Type<FirePyromancerDetails>& type);

 protected:
  void PrepareOwn(const PyromancerTier1& tier, Pyromancer* hero, const DetailRows& rows) override;
};

}  // namespace tamsel
