#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/dynamic_value.h"
#include "game/targeting/hero_helper.h"
#include "heroes/archer/archer_tiers.h"
#include "heroes/common/attacking_hero.h"
#include "platform/data/template.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Event;
class HMProjectile;

/// The hero type that shoots single flaming arrows at the nearest monster. Every arrow that lands
/// also sets the monster burning for a while: one burn per archer and monster, refreshed by the
/// archer's next landed arrow, while burns of different archers stack.
class Archer final : public AttackingHero {
 public:
  /// Shares of one attack-animation cycle: when the arrow leaves, and when the next one's flame
  /// shows.
  static constexpr float AttackPoint = 0.432f;
  static constexpr float ReignitePoint = 1.25f;

  Ref<Event> engager;
  TemplateRef projectile;
  Ref<Object> projectilePoint;
  /// The flame on the nocked arrow; its scale is also that of the arrow's and the burn's flames.
  Ref<Object> arrowFlame;
  TemplateRef burnDebuff;

  /// The attack ability's "burnTickDamage", live.
  hero_attack::LiveFloat BurnTickDamage;

  const HeroData& Data() const override { return ArcherData(); }
  const ArcherTier1& ArcherData() const;

  void CreationSetUp() override;
  void Frame() override;
  /// One attack at the context's destination.
  void Attack(const ContextPtr& context) override;

  static void Describe(tamsel::Type<Archer>& type);

 private:
  struct AttackState;
  void Shoot(const std::shared_ptr<AttackState>& attack, int index);
  void Hit(const std::shared_ptr<AttackState>& attack, const MemberPtr& target,
           const std::shared_ptr<HMProjectile>& shot, Collider& collider);

  HeroHelper::Condition _burnCondition;
  Name _burnKey;
};

}  // namespace tamsel
