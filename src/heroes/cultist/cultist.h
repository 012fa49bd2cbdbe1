#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/dynamic_value.h"
#include "heroes/common/attacking_hero.h"
#include "heroes/cultist/cultist_tiers.h"
#include "platform/data/template.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Event;

/// The hero type that throws at a random monster in reach and never engages: after choosing each
/// attack's mark it draws the next one, so its attacks spread over the crowd.
class Cultist final : public AttackingHero {
 public:
  /// Share of one attack-animation cycle after which the throw leaves the hand.
  static constexpr float AttackPoint = 0.32f;

  TemplateRef projectile;
  Vec3 projectileScale = Vec3(1);
  Ref<Object> throwPoint;

  const HeroData& Data() const override { return CultistData(); }
  const CultistTier1& CultistData() const;

  void CreationSetUp() override;
  void Frame() override;
  /// One attack at the context's destination.
  void Attack(const ContextPtr& context) override;

  static void Describe(tamsel::Type<Cultist>& type);

 private:
  void Shoot(const ContextPtr& targetContext);
};

}  // namespace tamsel
