#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/dynamic_value.h"
#include "game/targeting/hero_helper.h"
#include "game/units/hero.h"
#include "heroes/fire_elemental/fire_elemental_tiers.h"
#include "platform/data/template.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Event;
class HMProjectile;

/// The hero type that throws flames at the nearest monster and grows with its kills: its
/// consuming flames ability banks damage on the hero's member for each kill, and every shot adds
/// that banked damage to the level's.
class FireElemental final : public Hero {
 public:
  /// Share of one attack-animation cycle after which the throw leaves the hand.
  static constexpr float AttackPoint = 0.3f;

  HeroDataRef data;
  Ref<Event> attackTargeter, engager;
  /// The attack ability: a child of the hero whose member is below the hero's.
  Ref<HMBehaviour> abilityAttack;
  TemplateRef projectile;
  Vec3 projectileScale = Vec3(1);
  Ref<Object> throwPoint;
  /// The consuming flames ability; its object carries `HeroAbilityConsumingFlames`.
  Ref<HMBehaviour> abilityConsumingFlames;

  /// The attack ability's "damage", live: the level's damage and what the kills banked.
  std::shared_ptr<const ReadOnlyReactive<float>> Damage;

  const HeroData& Data() const override { return FireElementalData(); }
  const FireElementalTier1& FireElementalData() const;

  void CreationSetUp() override;
  void Frame() override;
  /// One attack at the context's destination; the attack ability's trigger calls it.
  void Attack(const ContextPtr& context);

  static void Describe(tamsel::Type<FireElemental>& type);

 private:
  struct AttackState;
  void Shoot(const std::shared_ptr<AttackState>& attack);

  /// Rewrites the attack ability's "damage" from the level and the banked kill damage.
  void UpdateDamage();

  HeroHelper::Condition _attackConditionReactive;
  std::shared_ptr<const ReadOnlyReactive<int>> _level;
  std::shared_ptr<const ReadOnlyReactive<float>> _permanentDamage, _temporaryDamage;
};

}  // namespace tamsel
