#include "heroes/pyromancer/pyromancer.h"

#include <functional>
#include <vector>

#include "framework/extensions.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/member_pickers.h"
#include "framework/values/meta_reader.h"
#include "game/combat/attack.h"
#include "game/controller/layers.h"
#include "game/controller/tamsel_game_controller.h"
#include "heroes/common/hero_ability.h"
#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/transform.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kLevel("level"), kDamage("damage"), kCooldownRate("cooldownRate");
const Name kCooldown("cooldown"), kAction("action"), kTarget("target");
const Name kDistance("distance%"), kAttackSpeed("attackSpeed"), kAttackTrigger("attack");
const Name kExplosionParticle("fireExplosion"), kHitParticle("firePuff");

/// Built by the first pyromancer of the process from its member; every pyromancer has the same
/// categories, so every pyromancer can use them.
struct SharedPieces {
  HeroHelper::Precondition precondition;
  HeroHelper::Precondition attackCondition;
};
SharedPieces& Pieces() {
  static SharedPieces pieces;
  return pieces;
}

}  // namespace

const PyromancerTier1& Pyromancer::PyromancerData() const {
  const auto* tier = dynamic_cast<const PyromancerTier1*>(&data.Get());
  if (!tier) {
    throw InvalidOperationError(Path() + ": hero \"" + data.Str() + "\" is no Pyromancer tier");
  }
  return *tier;
}

void Pyromancer::CreationSetUp() {
  Hero::CreationSetUp();
  const PyromancerTier1& tier = PyromancerData();
  if (!engager || !attackTargeter || !abilityAttack || !abilityFervor || !projectilePoint) {
    throw InvalidOperationError(
        Path() + ": a pyromancer needs its engager, targeter, attack, fervor and throwing hand");
  }
  SharedPieces& shared = Pieces();
  if (!shared.precondition) {
    shared.precondition = HeroHelper::PreconditionStandard(HeroMonster::Type::Monster);
    shared.attackCondition =
        HeroHelper::ConditionStandard(HeroMonster::Type::Monster, hm->categories);
  }
  _attackConditionReactive =
      HeroHelper::ConditionStandardReactive(hm->categories, hm, hm->categories);

  HeroHelper::MaintainAnimatorAttackSpeed(*this);
  HeroHelper::PrepareStandardEngager(*this, shared.precondition, _attackConditionReactive, *engager,
                                     tier.AttackRange(), kDistance, HeroMonster::Type::Monster);
  TargetMonster = HeroHelper::PrepareStandardTargeter(
      *this, shared.precondition, _attackConditionReactive, *attackTargeter, tier.AttackRange(),
      kTarget, kDistance, HeroMonster::Type::Monster);

  MemberPtr ability = hero_ability::Prepare(*this, *abilityAttack);
  MemberPtr fervor = hero_ability::Prepare(*this, *abilityFervor);
  OSetMeta::Do(ability, kCooldown, Any(tier.AttackCooldown()));
  Ref<Pyromancer> self(this);
  OSetMeta::Do(ability, kAction,
               Any(std::function<void(const ContextPtr&)>([self](const ContextPtr& context) {
                 if (self) self->Attack(context);
               })));

  ReactiveShare<int> level = DVMeta<int>::GetOrDefaultReactive(hm, kLevel);
  Watches().Add(Extensions::SubscribeAndDo(*level.obj, [self, ability, fervor](int value) {
    if (!self) return;
    const PyromancerTier1& data = self->PyromancerData();
    float l = static_cast<float>(value);
    OSetMeta::Do(ability, kDamage, Any(data.AttackDamageBase() + data.AttackDamagePerLevel() * l));
    OSetMeta::Do(fervor, kCooldownRate, Any(data.FervorCooldownRatePerLevel() * l));
  }));
  Watches().Add(std::move(level).ToDisposable());

  ReactiveShare<float> damage = DVMeta<float>::GetOrDefaultReactive(ability, kDamage);
  Damage = damage.obj;
  Watches().Add(std::move(damage).ToDisposable());
  ReactiveShare<float> rate = DVMeta<float>::GetOrDefaultReactive(fervor, kCooldownRate);
  FervorCooldownRate = rate.obj;
  Watches().Add(std::move(rate).ToDisposable());
}

void Pyromancer::Frame() {
  HeroHelper::LookAtTarget(*this, TargetMonster ? TargetMonster->Value() : nullptr);
}

void Pyromancer::Destroyed() {
  _attackRangeIv.Dispose();
  Hero::Destroyed();
}

void Pyromancer::Attack(const ContextPtr& context) {
  if (!_attackRangeIv && context->src) {
    _attackRangeIv = context->src->Ivs().GetReactive(kDistance, context->src->categories);
  }
  Animator* animator = GetAnimator();
  float cycle = 1;
  if (animator) {
    animator->SetTrigger(kAttackTrigger);
    float speed = animator->GetFloat(kAttackSpeed);
    if (speed > 0) cycle = 1 / speed;
  }
  Ref<Pyromancer> self(this);
  // The timer ends with the pyromancer: it checks that it is still there.
  Scheduler::Get()
      .Delay(cycle * AttackPoint,
             [self, context] {
               if (!self) return;
               MemberPtr target = self->TargetMonster ? self->TargetMonster->Value() : nullptr;
               if (!target) target = context->dest;
               ContextPtr targetContext =
                   target == context->dest ? context : Context::Make(context->src, target, context);
               Repeat::Do(context, [self, targetContext](int) {
                 if (self) self->Shoot(targetContext);
               });
             })
      .Detach();
}

void Pyromancer::Shoot(const ContextPtr& targetContext) {
  Ref<Pyromancer> self(this);
  // No condition: the fireball explodes where its target is, whatever the target became.
  HMProjectile::Create(
      projectile.Get(), projectileScale, targetContext, projectilePoint->transform,
      HeroMonster::GetRandomColliderFunc(targetContext->dest), nullptr,
      [self, targetContext](const MemberPtr&, int, const std::shared_ptr<HMProjectile>& fireball,
                            Collider&) {
        if (self) self->Explode(targetContext, fireball);
      });
  SoundController::Play("shootFireLarge");
}

void Pyromancer::Explode(const ContextPtr& targetContext,
                         const std::shared_ptr<HMProjectile>& fireball) {
  Transform& from = fireball->GameObject().transform;
  Vec3 at = from.Position();
  Object& effect =
      Instantiate(TamselGameController::Particle(kExplosionParticle), at, from.Rotation());
  effect.transform.SetLocalScale(explosionScale);

  float rangeScale = _attackRangeIv ? _attackRangeIv.obj->Value() : 1;
  // Monsters carry their hit colliders on their own layer, not on the selection layer, so the
  // blast looks at both.
  LayerMask mask =
      TamselGameController::HeroMonsterSelectionMask() | Layers::Bit(GameLayers::Monster);
  std::vector<MemberPtr> targets =
      DVHMsNearest::Do(at, PyromancerData().AttackAoERadius() * rangeScale, static_cast<int>(mask),
                       targetContext, Pieces().attackCondition);
  ::tamsel::Attack::DoAOE(targetContext, targets, Damage->Value(), false, kHitParticle, at);
  SoundController::Play("explosion");
}

void Pyromancer::Describe(tamsel::Type<Pyromancer>& type) {
  type.Base<Hero>();
  type.Field("data", &Pyromancer::data)
      .Field("attackTargeter", &Pyromancer::attackTargeter)
      .Field("engager", &Pyromancer::engager)
      .Field("abilityAttack", &Pyromancer::abilityAttack)
      .Field("abilityFervor", &Pyromancer::abilityFervor)
      .Field("projectile", &Pyromancer::projectile)
      .Field("projectilePoint", &Pyromancer::projectilePoint)
      .Field("projectileScale", &Pyromancer::projectileScale)
      .Field("explosionScale", &Pyromancer::explosionScale)
      .Method("Attack", &Pyromancer::Attack);
}

}  // namespace tamsel
