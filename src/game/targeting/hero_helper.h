#pragma once

#include <functional>
#include <memory>

#include "framework/events/nearby.h"
#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"
#include "game/units/hero_monster.h"
#include "platform/core/disposable.h"
#include "platform/core/name.h"

namespace tamsel {

class Event;
class Hero;
class Transform;

/// How every hero type wires its targeting: the standard tests of which members a hero may aim
/// at, the targeting events that use them, their reach scaled by the hero's range stat, the chosen
/// target in the hero's meta, the animator's "engaged" flag and "attackSpeed", and the turn of the
/// model toward its target. Everything it makes for a hero ends with the hero's object.
struct HeroHelper {
  using Precondition = NearbyEvent::Precondition;
  using Condition = NearbyEvent::Condition;
  using TargetValue = std::shared_ptr<const ReadOnlyReactive<MemberPtr>>;

  /// A unit of the kind.
  static Precondition PreconditionStandard(HeroMonster::Type targetType);
  /// A unit of the kind that may be interacted with, given the categories for immunity.
  static Precondition ConditionStandard(HeroMonster::Type targetType,
                                        CategorySetPtr categoriesForImmunity);
  /// Live: the member may be interacted with and, when `hmForActivationCheck` is given, that
  /// member may activate abilities of `categoriesForActivationCheck`.
  static Condition ConditionStandardReactive(CategorySetPtr categoriesForImmunity);
  static Condition ConditionStandardReactive(CategorySetPtr categoriesForImmunity,
                                             MemberPtr hmForActivationCheck,
                                             CategorySetPtr categoriesForActivationCheck);
  /// Gives the tests to a targeting event; a test that is none leaves the event's own, and other
  /// events are left alone.
  static void SetEventConditions(Event* event, Precondition precondition, Condition condition);
  /// Keeps `tfm` at scale baseRadius x the member's `iv`; with no iv, nothing and no handle.
  [[nodiscard]] static Disposable MaintainScaleByIV(const MemberPtr& hm, Transform& tfm,
                                                    float baseRadius, Name iv);

  /// Wires the attack targeter: the hero member's meta `metaToSet` follows the event's target.
  /// Returns that meta, live. `targetType` is accepted for symmetry; the tests decide the kind.
  static TargetValue PrepareStandardTargeter(Hero& hero, Precondition precondition,
                                             Condition condition, Event& event, float baseRadius,
                                             Name metaToSet, Name scaleIv,
                                             HeroMonster::Type targetType);
  /// Wires the engager, whose reach is the attack's plus the engage distance: the animator's
  /// "engaged" follows whether it has a target.
  static void PrepareStandardEngager(Hero& hero, Precondition precondition, Condition condition,
                                     Event& event, float baseRadius, Name scaleIv,
                                     HeroMonster::Type targetType);
  /// Keeps the animator's "attackSpeed" at "cooldownRate%" x "cooldownRate*" of the hero member.
  static void MaintainAnimatorAttackSpeed(Hero& hero);
  static void MaintainAnimatorAttackSpeed(Hero& hero, CategorySetPtr categories);
  /// Turns the model's yaw a fixed share of the way toward the target; none does nothing.
  static void LookAtTarget(Hero& hero, const MemberPtr& target);
};

}  // namespace tamsel
