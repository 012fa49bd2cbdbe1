#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/dynamic_value.h"
#include "heroes/common/attacking_hero.h"
#include "heroes/fire_elemental/fire_elemental_tiers.h"
#include "platform/data/template.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Event;

/// The hero type that throws flames at the nearest monster and grows with its kills: its
/// consuming flames ability banks damage on the hero's member for each kill, and every shot adds
/// that banked damage to the level's.
class FireElemental final : public AttackingHero {
 public:
  /// Share of one attack-animation cycle after which the throw leaves the hand.
  static constexpr float AttackPoint = 0.3f;

  Ref<Event> engager;
  TemplateRef projectile;
  Vec3 projectileScale = Vec3(1);
  Ref<Object> throwPoint;
  /// The consuming flames ability; its object carries `HeroAbilityConsumingFlames`.
  Ref<HMBehaviour> abilityConsumingFlames;

  const HeroData& Data() const override { return FireElementalData(); }
  const FireElementalTier1& FireElementalData() const;

  void CreationSetUp() override;
  void Frame() override;
  /// One attack at the context's destination.
  void Attack(const ContextPtr& context) override;

  static void Describe(tamsel::Type<FireElemental>& type);

 private:
  void Shoot(const ContextPtr& targetContext);

  /// Rewrites the attack ability's "damage" from the level and the banked kill damage.
  void UpdateDamage();

  std::shared_ptr<const ReadOnlyReactive<int>> _level;
  std::shared_ptr<const ReadOnlyReactive<float>> _permanentDamage, _temporaryDamage;
};

}  // namespace tamsel
