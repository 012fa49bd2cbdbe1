#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/dynamic_value.h"
#include "game/targeting/hero_helper.h"
#include "heroes/berserker/berserker_tiers.h"
#include "heroes/common/attacking_hero.h"
#include "platform/core/math.h"
#include "platform/data/template.h"
#include "platform/scene/ref.h"

namespace tamsel {

class DTime;
class Event;
class Trigger;

/// The hero type that throws at the nearest monster and, with each throw, may go berserk: a buff
/// on itself whose template speeds its attacks and sharpens its critical hits. Going berserk
/// restarts the running attack cooldown, so the faster rate counts from that moment.
class Berserker final : public AttackingHero {
 public:
  /// The share of one attack-animation cycle after which a throw leaves, counted for each repeat.
  static constexpr float AttackPoint = 0.75f;

  Ref<Event> engager;
  TemplateRef projectile;
  Ref<Object> throwPoint;
  Vec3 projectileScale = Vec3(1);
  TemplateRef berserkBuff;

  /// The attack ability's "berserkCooldownRate" and "berserkCriticalChance", live.
  hero_attack::LiveFloat BerserkCooldownRate, BerserkCriticalChance;

  const HeroData& Data() const override { return BerserkerData(); }
  const BerserkerTier1& BerserkerData() const;

  void CreationSetUp() override;
  void Frame() override;
  /// One attack at the context's destination; the ability's trigger must be timed in game
  /// seconds.
  void Attack(const ContextPtr& context) override;

  static void Describe(tamsel::Type<Berserker>& type);

 private:
  struct AttackState;
  void StartRepeat(const std::shared_ptr<AttackState>& attack, int index);
  void RollBerserk(const std::shared_ptr<AttackState>& attack);
  void Throw(const std::shared_ptr<AttackState>& attack, int index);
  float AttackDelay() const;

  HeroHelper::Condition _zerkCondition;
  Ref<Trigger> _attackTrigger;
  std::shared_ptr<DTime> _zerkDuration;
  std::vector<LabelPath> _zerkLabel;
};

}  // namespace tamsel
