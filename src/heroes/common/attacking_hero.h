#pragma once

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "game/units/hero.h"
#include "game/units/hero_data.h"
#include "heroes/common/hero_attack.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Event;

/// What the model object of every hero type has: its tier asset, and the targeter and ability of
/// its attack, whose trigger calls `Attack`. Each type lists these among its own fields.
class AttackingHero : public Hero {
 public:
  HeroDataRef data;
  Ref<Event> attackTargeter;
  /// The attack ability: a child of the hero whose member is below the hero's.
  Ref<HMBehaviour> abilityAttack;

  /// The attack ability's "damage", live.
  hero_attack::LiveFloat Damage;

  /// One attack; the attack ability's trigger calls it with its context.
  virtual void Attack(const ContextPtr& context) = 0;
};

}  // namespace tamsel
