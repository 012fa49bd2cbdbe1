#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"
#include "game/targeting/hero_helper.h"
#include "game/units/hero.h"
#include "game/units/hero_data.h"
#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/data/template.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Collider;
class Event;
class HMBehaviour;
class HMProjectile;
class Transform;

/// What the hero types share in setting up and carrying out their attacks: each type keeps only
/// the steps in which it differs from the others.
namespace hero_attack {

using LiveFloat = std::shared_ptr<const ReadOnlyReactive<float>>;

/// The meta value on an attack's ability member that holds the damage of one hit.
inline const Name DamageKey{"damage"};
/// The animator trigger that plays an attack.
inline const Name AttackTrigger{"attack"};

[[noreturn]] void ThrowNoTier(const Hero& hero, const HeroDataRef& data, std::string_view kind);

/// `data` as a tier of the hero type whose first tier is `Tier`; anything else is an error that
/// names the type as `kind`.
template <class Tier>
const Tier& TierOf(const Hero& hero, const HeroDataRef& data, std::string_view kind) {
  const auto* tier = dynamic_cast<const Tier*>(&data.Get());
  if (!tier) ThrowNoTier(hero, data, kind);
  return *tier;
}

/// Which members a hero type's attack looks at (monsters) and which of them it may hit (those
/// not immune to its categories).
struct MonsterTests {
  HeroHelper::Precondition precondition;
  HeroHelper::Precondition attackCondition;
};

/// The tests of `H`'s attack, made from the first hero of the type: every hero of a type has the
/// same categories, so every one can use them.
template <class H>
const MonsterTests& TestsOf(const H& hero) {
  static const MonsterTests tests{
      HeroHelper::PreconditionStandard(HeroMonster::Type::Monster),
      HeroHelper::ConditionStandard(HeroMonster::Type::Monster, hero.HM()->categories)};
  return tests;
}

/// `kind` ("buff", "debuff") followed by `categories`: what an effect of the hero is, and so
/// what it is immune to and what ends it.
CategorySetPtr KindWithCategories(Name kind, const CategorySet& categories);

/// The member's "guid" meta, or empty.
std::string GuidOf(const MemberPtr& member);
/// The labels of a temporary effect of `kind` on `member`.
std::vector<LabelPath> TempLabels(const MemberPtr& member, Name kind);

/// Wires the hero's attack on monsters: the animator's attack speed, the engager when the type
/// has one, and the targeter at the attack's `range`, whose target becomes the hero's
/// `TargetMonster`. Both events test, live, that the hero may act and the monster is not immune.
void PrepareMonsterTargeting(Hero& hero, const MonsterTests& tests, Event* engager, Event& targeter,
                             float range);

/// Sets up `ability` (see `hero_ability::Prepare`) with its "cooldown" and its "action", which
/// the ability's trigger calls and which does nothing once the hero has gone.
MemberPtr PrepareAbility(const Hero& hero, HMBehaviour& ability, float cooldown,
                         std::function<void(const ContextPtr&)> action);
template <class H>
MemberPtr PrepareAbility(H& hero, HMBehaviour& ability, float cooldown,
                         void (H::*action)(const ContextPtr&)) {
  Ref<H> self(&hero);
  return PrepareAbility(hero, ability, cooldown, [self, action](const ContextPtr& context) {
    if (self) (self.Get()->*action)(context);
  });
}

/// Calls `apply` with the hero member's "level" now and at every change while the hero lives.
void WatchLevel(Hero& hero, std::function<void(float level)> apply);
/// The same, with `apply` given the hero as its own type: `apply(hero, level)`.
template <class H, class F>
void OnLevel(H& hero, F apply) {
  Ref<H> self(&hero);
  WatchLevel(hero, [self, apply](float level) {
    if (self) apply(*self, level);
  });
}

/// `member`'s float meta `key`, live while the hero lives.
LiveFloat Live(Hero& hero, const MemberPtr& member, Name key);

/// Turns the hero's model toward its current target.
void FaceTarget(Hero& hero);

/// Starts the attack animation; returns the length of one of its cycles at the animator's
/// attack speed (1 without an animator), which the types' attack points are shares of.
float StartAttackAnimation(Hero& hero);
/// That length without starting the animation.
float AttackCycle(const Hero& hero);

/// The monster an attack released now goes for: the targeter's target, or else the attack's own.
MemberPtr ReleaseTarget(const Hero& hero, const ContextPtr& attack);
/// The context of an attack released now at its `ReleaseTarget`: the attack's own context when
/// that target is the attack's own.
ContextPtr AimedContext(const Hero& hero, const ContextPtr& attack);

/// One shot of an attack at its aimed context.
using Shot = std::function<void(const ContextPtr& targetContext)>;
/// Starts the attack animation and, `point` shares of its cycle later, aims the attack (see
/// `AimedContext`), runs `aimed` and fires `shot` once for each of the attack's repeats. Nothing
/// of it runs once the hero has gone.
void ReleaseAimed(Hero& hero, const ContextPtr& attack, float point, Shot shot,
                  std::function<void()> aimed = nullptr);

/// What a shot hitting a member does.
using OnHit = std::function<void(const MemberPtr& hit, const std::shared_ptr<HMProjectile>& shot,
                                 Collider& collider)>;
/// Launches `projectile` from `from` at the target context's destination, aimed at one of its hit
/// colliders, and plays `sound`. `onHit` runs for each member that passes `condition` while the
/// hero lives. Returns the shot, or none when there was nothing to shoot at.
std::shared_ptr<HMProjectile> Launch(Hero& hero, const Template& projectile, Vec3 scale,
                                     const ContextPtr& targetContext, Transform& from,
                                     HeroHelper::Precondition condition, OnHit onHit,
                                     const char* sound);
/// A throw whose hit deals `damage`'s value at that moment, shown by a puff of fire and `impact`.
void ThrowAt(Hero& hero, const Template& projectile, Vec3 scale, const ContextPtr& targetContext,
             Transform& from, const MonsterTests& tests, const ReadOnlyReactive<float>& damage,
             Name impact, const char* sound);

/// The monsters within `radius` of `at` that pass `condition`: it looks on the selection layer
/// and on the monsters' own layer, where they carry their hit colliders.
std::vector<MemberPtr> MonstersWithin(Vec3 at, float radius, const ContextPtr& context,
                                      const HeroHelper::Precondition& condition);

}  // namespace hero_attack
}  // namespace tamsel
