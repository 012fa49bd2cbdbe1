#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/hierarchy/inherited_values.h"
#include "framework/values/dynamic_value.h"
#include "heroes/common/attacking_hero.h"
#include "heroes/pyromancer/pyromancer_tiers.h"
#include "platform/data/template.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Event;
class HMProjectile;

/// The hero type that throws a slow fireball at the nearest monster. Where the fireball arrives
/// it explodes, whatever became of its target, and damages every valid monster within a radius
/// scaled by the attack's range. Its fervor ability receives a cooldown rate that grows with the
/// hero's level; the ability's template turns it into its effect.
class Pyromancer final : public AttackingHero {
 public:
  /// Share of one attack-animation cycle after which the fireball leaves: the throw comes late in
  /// a long wind-up, past the end of the first cycle.
  static constexpr float AttackPoint = 1.85f;

  Ref<Event> engager;
  /// The fervor ability: a child of the hero whose member is below the hero's.
  Ref<HMBehaviour> abilityFervor;
  TemplateRef projectile;
  Ref<Object> projectilePoint;
  Vec3 projectileScale = Vec3(1);
  /// Local scale of the explosion's particles.
  Vec3 explosionScale = Vec3(1);

  /// The fervor ability's "cooldownRate", live.
  hero_attack::LiveFloat FervorCooldownRate;

  const HeroData& Data() const override { return PyromancerData(); }
  const PyromancerTier1& PyromancerData() const;

  void CreationSetUp() override;
  void Frame() override;
  void Destroyed() override;
  /// One attack at the context's destination.
  void Attack(const ContextPtr& context) override;

  static void Describe(tamsel::Type<Pyromancer>& type);

 private:
  void Shoot(const ContextPtr& targetContext);
  void Explode(const ContextPtr& targetContext, const std::shared_ptr<HMProjectile>& fireball);

  /// The attack ability's live "distance%", taken at the first attack: it scales the explosion.
  Share<FloatValue> _attackRangeIv;
};

}  // namespace tamsel
