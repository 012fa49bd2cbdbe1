#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/dynamic_value.h"
#include "game/targeting/hero_helper.h"
#include "heroes/blacksmith/blacksmith_tiers.h"
#include "heroes/common/attacking_hero.h"
#include "platform/data/template.h"
#include "platform/reactive/reactive_value.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Event;

/// The hero type that strikes the ground with its hammer, damaging every valid monster within
/// reach at once, and that forges: a second ability buffs the damage of a physical hero nearby,
/// the one the player picked ("forgeSpecificTarget") or else one drawn at random. Its model does
/// not turn toward targets.
class Blacksmith final : public AttackingHero {
 public:
  /// The share of one attack-animation cycle at which the hammer lands.
  static constexpr float AttackPoint = 0.89f;

  Ref<Event> engager;
  /// Draws the random forge target; the target picker tests candidates against its collider.
  Ref<Event> forgeTargeter;
  /// The forge ability: a child of the hero whose member is below the hero's.
  Ref<HMBehaviour> abilityForge;
  /// Where the hammer's impact shows.
  Ref<Object> hammerPoint;
  /// The hammer's impact, also the forge buff's particles.
  TemplateRef particle;
  Vec3 anvilParticleScale{1, 1, 1}, buffParticleScale{1, 1, 1};
  TemplateRef forgeBuff;

  /// The forge ability's "damageBonus", live.
  hero_attack::LiveFloat ForgeBonusDamage;

  const HeroData& Data() const override { return BlacksmithData(); }
  const BlacksmithTier1& BlacksmithData() const;
  Event* ForgeTargeter() const { return forgeTargeter.Get(); }

  void CreationSetUp() override;
  /// One hammer blow around the context's source.
  void Attack(const ContextPtr& context) override;
  /// Buffs the context's destination; the forge ability's trigger calls it.
  void Forge(const ContextPtr& context);
  /// Whether `member` may carry this blacksmith's forge buff, live: only physical heroes other than
  /// the blacksmith can.
  ReactiveShare<bool> ForgeConditionReactive(const MemberPtr& member) const;

  static void Describe(tamsel::Type<Blacksmith>& type);

 private:
  void Strike(const ContextPtr& context);
  void UpdateForgeTarget();

  Ref<Object> _attackTransform;
  HeroHelper::Condition _forgeCondition;
  HeroHelper::TargetValue _forgeRandomTarget;
  std::shared_ptr<const ReadOnlyReactive<MemberPtr>> _forgeSpecificTarget;
  std::shared_ptr<ReactiveValue<MemberPtr>> _forgeTarget;
  /// The picked hero's end: a sold or destroyed pick counts as none.
  Disposable _specificWatch;
};

}  // namespace tamsel
