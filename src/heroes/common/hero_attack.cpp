/*
 * Takes a hero's attack from set-up to hit. During set-up, PrepareMonsterTargeting supplies the
 * hero's TargetMonster and PrepareAbility puts a cooldown and an action on the ability's member.
 * When an attack is released, ReleaseAimed starts the animation, waits for the attack point, aims
 * at the target of that moment and fires the shots; Launch and ThrowAt create projectiles and pass
 * on their hits. Callbacks that may run late hold the hero by Ref and test it first, and
 * subscriptions go into the hero's Watches so that they end with it.
 */
#include "heroes/common/hero_attack.h"

#include <utility>

#include "framework/events/event.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/member_pickers.h"
#include "framework/values/meta_reader.h"
#include "game/combat/attack.h"
#include "game/combat/calc.h"
#include "game/controller/layers.h"
#include "game/controller/tamsel_game_controller.h"
#include "heroes/common/hero_ability.h"
#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "platform/physics/layers.h"
#include "platform/scene/schedule.h"
#include "platform/scene/transform.h"
#include "services/sound/sound_controller.h"

namespace tamsel::hero_attack {
namespace {

const Name kCooldown("cooldown"), kAction("action"), kGuid("guid");
const Name kTarget("target"), kAttackSpeed("attackSpeed");
const Name kTemp("temp");

}  // namespace

void ThrowNoTier(const Hero& hero, const HeroDataRef& data, std::string_view kind) {
  throw InvalidOperationError(hero.Path() + ": hero \"" + data.Str() + "\" is no " +
                              std::string(kind) + " tier");
}

CategorySetPtr KindWithCategories(Name kind, const CategorySet& categories) {
  // A new set is filled, so the categories passed in stay as they were: "buff" with physical and
  // fire gives all three.
  auto set = std::make_shared<CategorySet>(CategorySet{kind});
  for (Name category : categories) set->Add(category);
  return set;
}

std::string GuidOf(const MemberPtr& member) {
  MaybeText guid = DVMeta<MaybeText>::GetOrDefault(member, kGuid, false);
  return guid ? *guid : std::string();
}

std::vector<LabelPath> TempLabels(const MemberPtr& member, Name kind) {
  // The guid comes first in the path, which keeps effects of the same kind on different members
  // apart.
  return {LabelPath{Name(GuidOf(member)), kTemp, kind}};
}

void PrepareMonsterTargeting(Hero& hero, const MonsterTests& tests, Event* engager, Event& targeter,
                             float range) {
  const MemberPtr& hm = hero.HM();
  // One condition made from the hero's own member and categories serves both the engager and the
  // targeter.
  HeroHelper::Condition mayAct =
      HeroHelper::ConditionStandardReactive(hm->categories, hm, hm->categories);
  HeroHelper::MaintainAnimatorAttackSpeed(hero);
  if (engager) {
    HeroHelper::PrepareStandardEngager(hero, tests.precondition, mayAct, *engager, range,
                                       Calc::DistancePct, HeroMonster::Type::Monster);
  }
  // FaceTarget and ReleaseTarget accept a null TargetMonster, so they can be called before this
  // assignment.
  hero.TargetMonster =
      HeroHelper::PrepareStandardTargeter(hero, tests.precondition, mayAct, targeter, range,
                                          kTarget, Calc::DistancePct, HeroMonster::Type::Monster);
}

MemberPtr PrepareAbility(const Hero& hero, HMBehaviour& ability, float cooldown,
                         std::function<void(const ContextPtr&)> action) {
  // This has to come first, since it sets up the member that the two meta values are written to.
  MemberPtr member = hero_ability::Prepare(hero, ability);
  // The cooldown is stored as a plain number, so a later change of it needs another write.
  OSetMeta::Do(member, kCooldown, Any(cooldown));
  OSetMeta::Do(member, kAction, Any(std::move(action)));
  return member;
}

void WatchLevel(Hero& hero, std::function<void(float level)> apply) {
  ReactiveShare<int> level = DVMeta<int>::GetOrDefaultReactive(hero.HM(), Hero::Level);
  // The subscription also calls apply at once with the current level, so whatever apply uses must
  // be ready before WatchLevel is called.
  hero.Watches().Add(Extensions::SubscribeAndDo(
      *level.obj, [apply = std::move(apply)](int value) { apply(static_cast<float>(value)); }));
  // This moves from level, so it must follow the subscription, which still reads level.obj.
  hero.Watches().Add(std::move(level).ToDisposable());
}

LiveFloat Live(Hero& hero, const MemberPtr& member, Name key) {
  ReactiveShare<float> value = DVMeta<float>::GetOrDefaultReactive(member, key);
  // The pointer is copied out before value is moved into the hero's Watches on the next line.
  LiveFloat live = value.obj;
  hero.Watches().Add(std::move(value).ToDisposable());
  return live;
}

void FaceTarget(Hero& hero) {
  HeroHelper::LookAtTarget(hero, hero.TargetMonster ? hero.TargetMonster->Value() : nullptr);
}

float StartAttackAnimation(Hero& hero) {
  if (Animator* animator = hero.GetAnimator()) animator->SetTrigger(AttackTrigger);
  return AttackCycle(hero);
}

float AttackCycle(const Hero& hero) {
  Animator* animator = hero.GetAnimator();
  float speed = animator ? animator->GetFloat(kAttackSpeed) : 1;
  // An attack speed of 2 gives a cycle of 0.5; zero or a negative speed gives 1, which avoids
  // dividing by zero.
  return speed > 0 ? 1 / speed : 1;
}

MemberPtr ReleaseTarget(const Hero& hero, const ContextPtr& attack) {
  MemberPtr target = hero.TargetMonster ? hero.TargetMonster->Value() : nullptr;
  return target ? target : attack->dest;
}

ContextPtr AimedContext(const Hero& hero, const ContextPtr& attack) {
  MemberPtr target = ReleaseTarget(hero, attack);
  // With an unchanged target the attack's own context is reused; otherwise a new one keeps the
  // source, takes the new target and is handed the attack.
  return target == attack->dest ? attack : Context::Make(attack->src, target, attack);
}

void ReleaseAimed(Hero& hero, const ContextPtr& attack, float point, Shot shot,
                  std::function<void()> aimed) {
  // The cycle is measured once, at the start, so a change of attack speed during the wait does not
  // move the release. At speed 2 and point 0.89 the wait is 0.5 * 0.89 = 0.445.
  float cycle = StartAttackAnimation(hero);
  Ref<Hero> self(&hero);
  Scheduler::Get()
      .Delay(cycle * point,
             [self, attack, shot = std::move(shot), aimed = std::move(aimed)] {
               // The delay is detached and nothing here cancels it, so this test is what stops an
               // attack whose hero has gone.
               if (!self) return;
               // Aimed once after the wait, so every repeat goes for the same target, even if the
               // targeter has moved on since.
               ContextPtr targetContext = AimedContext(*self, attack);
               if (aimed) aimed();
               // The number of repeats comes from the original attack, not the aimed context. The
               // hero is tested again before each shot, as it may go between two of them.
               Repeat::Do(attack, [self, targetContext, shot](int) {
                 if (self) shot(targetContext);
               });
             })
      .Detach();
}

std::shared_ptr<HMProjectile> Launch(Hero& hero, const Template& projectile, Vec3 scale,
                                     const ContextPtr& targetContext, Transform& from,
                                     HeroHelper::Precondition condition, OnHit onHit,
                                     const char* sound) {
  Ref<Hero> self(&hero);
  std::shared_ptr<HMProjectile> shot = HMProjectile::Create(
      projectile, scale, targetContext, from,
      HeroMonster::GetRandomColliderFunc(targetContext->dest), std::move(condition),
      [self, onHit = std::move(onHit)](const MemberPtr& hit, int,
                                       const std::shared_ptr<HMProjectile>& shot,
                                       Collider& collider) {
        // Because of this test, an onHit given to Launch may use the hero without checking it
        // again.
        if (self) onHit(hit, shot, collider);
      });
  SoundController::Play(sound);
  return shot;
}

void ThrowAt(Hero& hero, const Template& projectile, Vec3 scale, const ContextPtr& targetContext,
             Transform& from, const MonsterTests& tests, const ReadOnlyReactive<float>& damage,
             Name impact, const char* sound) {
  // A hit counts only while the hero lives, and so does the damage it reads.
  Ref<Hero> self(&hero);
  // Only the address is kept, so the caller must pass a value that lasts as long as the hero, such
  // as its Damage, and not a local one.
  const ReadOnlyReactive<float>* live = &damage;
  Launch(
      hero, projectile, scale, targetContext, from, tests.attackCondition,
      [self, targetContext, live, impact](
          const MemberPtr& hit, const std::shared_ptr<HMProjectile>& shot, Collider& collider) {
        // The context is made for the member actually hit, which need not be the one aimed at, and
        // the damage is read now rather than at the throw.
        Attack::Do(Context::Make(self->HM(), hit, targetContext), live->Value(), Name("firePuff"),
                   impact, shot, &collider);
      },
      sound);
}

std::vector<MemberPtr> MonstersWithin(Vec3 at, float radius, const ContextPtr& context,
                                      const HeroHelper::Precondition& condition) {
  LayerMask mask =
      TamselGameController::HeroMonsterSelectionMask() | Layers::Bit(GameLayers::Monster);
  // The radius is passed on as given; a caller that wants distance modifiers applied must do so
  // beforehand.
  return DVHMsNearest::Do(at, radius, static_cast<int>(mask), context, condition);
}

}  // namespace tamsel::hero_attack
