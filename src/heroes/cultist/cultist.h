#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/dynamic_value.h"
#include "game/targeting/hero_helper.h"
#include "game/units/hero.h"
#include "heroes/cultist/cultist_tiers.h"
#include "platform/data/template.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Event;
class HMProjectile;

/// The hero type that throws at a random monster in reach and never engages: after choosing each
/// attack's mark it draws the next one, so its attacks spread over the crowd.
class Cultist final : public Hero {
 public:
  /// Share of one attack-animation cycle after which the throw leaves the hand.
  static constexpr float AttackPoint = 0.32f;

  HeroDataRef data;
  Ref<Event> attackTargeter;
  /// The attack ability: a child of the hero whose member is below the hero's.
  Ref<HMBehaviour> abilityAttack;
  TemplateRef projectile;
  Vec3 projectileScale = Vec3(1);
  Ref<Object> throwPoint;

  /// The attack ability's "damage", live.
  std::shared_ptr<const ReadOnlyReactive<float>> Damage;

  const HeroData& Data() const override { return CultistData(); }
  const CultistTier1& CultistData() const;

  void CreationSetUp() override;
  void Frame() override;
  /// One attack at the context's destination; the attack ability's trigger calls it.
  void Attack(const ContextPtr& context);

  static void Describe(tamsel::Type<Cultist>& type);

 private:
  struct AttackState;
  void Shoot(const std::shared_ptr<AttackState>& attack);

  HeroHelper::Condition _attackConditionReactive;
};

}  // namespace tamsel
