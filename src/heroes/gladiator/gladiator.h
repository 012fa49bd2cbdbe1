#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/dynamic_value.h"
#include "heroes/common/attacking_hero.h"
#include "heroes/gladiator/gladiator_tiers.h"
#include "platform/core/math.h"
#include "platform/data/template.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Event;

/// The melee hero type: each attack is a pair of slashes, the first at its target and the second
/// at the monster standing nearest to that target (the target again when it stands alone). Both
/// slashes land within every repeat of the attack; a landed one shows a slash at the struck
/// monster.
class Gladiator final : public AttackingHero {
 public:
  /// Shares of one attack-animation cycle after which the first and the second blow land.
  static constexpr float AttackPoint1 = 0.43f;
  static constexpr float AttackPoint2 = 0.74f;

  Ref<Event> engager;
  /// The slash shown on a struck monster, scaled by `particleScale` and the hero's size, and set
  /// back by `slashOffset` along its own stroke so that it sweeps across the hit point.
  TemplateRef particle;
  Vec3 particleScale{1, 1, 1};
  float slashOffset = 0;

  const HeroData& Data() const override { return GladiatorData(); }
  const GladiatorTier1& GladiatorData() const;

  void CreationSetUp() override;
  void Frame() override;
  /// One attack at the context's destination.
  void Attack(const ContextPtr& context) override;

  static void Describe(tamsel::Type<Gladiator>& type);

 private:
  struct AttackState;
  void FirstSlash(const std::shared_ptr<AttackState>& attack, int repeat);
  void SecondSlash(const std::shared_ptr<AttackState>& attack);
  void ShowSlash(const AttackState& attack, const MemberPtr& monster, const Quat& rotation);

  /// Its world scale on x is how far the second slash searches around the attack ability.
  Ref<Object> _attackObject;
};

}  // namespace tamsel
