#pragma once

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/disposable.h"
#include "platform/data/template.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

class HeroBase;
class Monster;
template <class T>
class Type;

/// Turns every kill credited to the hero into damage metas on the hero's member: a permanent and
/// a temporary share of `DamagePerKill`. The first kill of a hero member also puts the permanent
/// buff on it, once for all its tiers; each kill sends a flame from the dead monster to the hero.
class HeroAbilityConsumingFlames final : public Component {
 public:
  /// Set by the fire elemental at its creation.
  float DamagePerKill = 0;
  float PermanentPercentage = 0;
  /// The damage metas the kills add up on the hero's member.
  static inline const Name PermanentDamage{"consumingFlamesPermanentDamage"},
      TemporaryDamage{"consumingFlamesTemporaryDamage"};

  TemplateRef consumeProjectile;
  TemplateRef permanentBuff;

  void FirstFrame() override;
  void Enabled() override;
  void Disabled() override;
  /// One monster's death credited to the hero; `context.dest` is the dead monster.
  void Consume(const ContextPtr& context, Monster* monster);

  static void Describe(Type<HeroAbilityConsumingFlames>& type);

 private:
  void Subscribe();

  MemberPtr _thisHM, _heroHM;
  Ref<HeroBase> _heroBase;
  bool _started = false;
  Disposable _kills;
};

}  // namespace tamsel
