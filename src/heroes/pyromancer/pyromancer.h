#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/hierarchy/inherited_values.h"
#include "framework/values/dynamic_value.h"
#include "game/targeting/hero_helper.h"
#include "game/units/hero.h"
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
class Pyromancer final : public Hero {
 public:
  /// Share of one attack-animation cycle after which the fireball leaves: the throw comes late in
  /// a long wind-up, past the end of the first cycle.
  static constexpr float AttackPoint = 1.85f;

  HeroDataRef data;
  Ref<Event> attackTargeter, engager;
  /// The abilities: children of the hero whose members are below the hero's.
  Ref<HMBehaviour> abilityAttack, abilityFervor;
  TemplateRef projectile;
  Ref<Object> projectilePoint;
  Vec3 projectileScale = Vec3(1);
  /// Local scale of the explosion's particles.
  Vec3 explosionScale = Vec3(1);

  /// The attack ability's "damage" and the fervor ability's "cooldownRate", live.
  std::shared_ptr<const ReadOnlyReactive<float>> Damage, FervorCooldownRate;

  const HeroData& Data() const override { return PyromancerData(); }
  const PyromancerTier1& PyromancerData() const;

  void CreationSetUp() override;
  void Frame() override;
  void Destroyed() override;
  /// One attack at the context's destination; the attack ability's trigger calls it.
  void Attack(const ContextPtr& context);

  static void Describe(tamsel::Type<Pyromancer>& type);

 private:
  void Shoot(const ContextPtr& targetContext);
  void Explode(const ContextPtr& targetContext, const std::shared_ptr<HMProjectile>& fireball);

  HeroHelper::Condition _attackConditionReactive;
  /// The attack ability's live "distance%", taken at the first attack: it scales the explosion.
  Share<FloatValue> _attackRangeIv;
};

}  // namespace tamsel
