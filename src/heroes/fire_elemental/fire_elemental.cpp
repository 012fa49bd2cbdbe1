#include "heroes/fire_elemental/fire_elemental.h"

#include <functional>

#include "framework/extensions.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/combat/attack.h"
#include "heroes/common/hero_ability.h"
#include "heroes/fire_elemental/hero_ability_consuming_flames.h"
#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/transform.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kLevel("level"), kDamage("damage"), kCooldown("cooldown"), kAction("action");
const Name kTarget("target"), kDistance("distance%"), kAttackSpeed("attackSpeed");
const Name kAttackTrigger("attack");
const Name kPermanentDamage("consumingFlamesPermanentDamage");
const Name kTemporaryDamage("consumingFlamesTemporaryDamage");

/// Built by the first fire elemental of the process; every one has the same categories.
struct SharedPieces {
  HeroHelper::Precondition precondition;
  HeroHelper::Precondition attackCondition;
};
SharedPieces& Pieces() {
  static SharedPieces pieces;
  return pieces;
}

}  // namespace

/// What one attack keeps for its delay and its repeats.
struct FireElemental::AttackState {
  ContextPtr context;
  ContextPtr targetContext;
};

const FireElementalTier1& FireElemental::FireElementalData() const {
  const auto* tier = dynamic_cast<const FireElementalTier1*>(&data.Get());
  if (!tier) {
    throw InvalidOperationError(Path() + ": hero \"" + data.Str() + "\" is no fire elemental tier");
  }
  return *tier;
}

void FireElemental::CreationSetUp() {
  Hero::CreationSetUp();
  const FireElementalTier1& tier = FireElementalData();
  if (!attackTargeter || !engager || !abilityAttack || !throwPoint || !abilityConsumingFlames) {
    throw InvalidOperationError(Path() +
                                ": a fire elemental needs its targeter, engager, attack, throw "
                                "point and consuming flames");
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
  OSetMeta::Do(ability, kCooldown, Any(tier.AttackCooldown()));
  Ref<FireElemental> self(this);
  OSetMeta::Do(ability, kAction,
               Any(std::function<void(const ContextPtr&)>([self](const ContextPtr& context) {
                 if (self) self->Attack(context);
               })));

  // The banked kill damage lives on the hero's member, so it outlasts this tier; every change of
  // it or of the level rewrites the shot's damage at once, also for flames in flight.
  ReactiveShare<int> level = DVMeta<int>::GetOrDefaultReactive(hm, kLevel);
  ReactiveShare<float> permanent = DVMeta<float>::GetOrDefaultReactive(hm, kPermanentDamage);
  ReactiveShare<float> temporary = DVMeta<float>::GetOrDefaultReactive(hm, kTemporaryDamage);
  _level = level.obj;
  _permanentDamage = permanent.obj;
  _temporaryDamage = temporary.obj;
  auto update = [self](auto) {
    if (self) self->UpdateDamage();
  };
  Watches().Add(Extensions::SubscribeAndDo(*level.obj, update));
  Watches().Add(Extensions::SubscribeAndDo(*permanent.obj, update));
  Watches().Add(Extensions::SubscribeAndDo(*temporary.obj, update));
  Watches().Add(std::move(level).ToDisposable());
  Watches().Add(std::move(permanent).ToDisposable());
  Watches().Add(std::move(temporary).ToDisposable());

  ReactiveShare<float> damage = DVMeta<float>::GetOrDefaultReactive(ability, kDamage);
  Damage = damage.obj;
  Watches().Add(std::move(damage).ToDisposable());

  hero_ability::Prepare(*this, *abilityConsumingFlames);
  auto* flames = abilityConsumingFlames->GetObject().GetComponent<HeroAbilityConsumingFlames>();
  if (!flames) {
    throw InvalidOperationError(Path() + ": the consuming flames object has no such ability");
  }
  flames->DamagePerKill = tier.ConsumingFlamesDamagePerKill();
  flames->PermanentPercentage = tier.ConsumingFlamesPermanentPercentage();
}

void FireElemental::UpdateDamage() {
  if (!_level || !_permanentDamage || !_temporaryDamage) return;
  const FireElementalTier1& data = FireElementalData();
  float l = static_cast<float>(_level->Value());
  float damage = data.AttackDamageBase() + data.AttackDamagePerLevel() * l +
                 _permanentDamage->Value() + _temporaryDamage->Value();
  OSetMeta::Do(abilityAttack->hm_Unsafe, kDamage, Any(damage));
}

void FireElemental::Frame() {
  HeroHelper::LookAtTarget(*this, TargetMonster ? TargetMonster->Value() : nullptr);
}

void FireElemental::Attack(const ContextPtr& context) {
  Animator* animator = GetAnimator();
  float cycle = 1;
  if (animator) {
    animator->SetTrigger(kAttackTrigger);
    float speed = animator->GetFloat(kAttackSpeed);
    if (speed > 0) cycle = 1 / speed;
  }
  auto attack = std::make_shared<AttackState>();
  attack->context = context;
  Ref<FireElemental> self(this);
  Scheduler::Get()
      .Delay(cycle * AttackPoint,
             [self, attack] {
               if (!self) return;
               MemberPtr target = self->TargetMonster ? self->TargetMonster->Value() : nullptr;
               if (!target) target = attack->context->dest;
               attack->targetContext =
                   target == attack->context->dest
                       ? attack->context
                       : Context::Make(attack->context->src, target, attack->context);
               Repeat::Do(attack->context, [self, attack](int) {
                 if (self) self->Shoot(attack);
               });
             })
      .Detach();
}

void FireElemental::Shoot(const std::shared_ptr<AttackState>& attack) {
  const MemberPtr& target = attack->targetContext->dest;
  Ref<FireElemental> self(this);
  HMProjectile::Create(
      projectile.Get(), projectileScale, attack->targetContext, throwPoint->transform,
      HeroMonster::GetRandomColliderFunc(target), Pieces().attackCondition,
      [self, attack](const MemberPtr& hit, int, const std::shared_ptr<HMProjectile>& shot,
                     Collider& collider) {
        if (!self) return;
        ::tamsel::Attack::Do(Context::Make(self->hm, hit, attack->targetContext),
                             self->Damage->Value(), Name("firePuff"), Name("fireImpact"), shot,
                             &collider);
      });
  SoundController::Play("shootFireSmall");
}

void FireElemental::Describe(tamsel::Type<FireElemental>& type) {
  type.Base<Hero>();
  type.Field("data", &FireElemental::data)
      .Field("attackTargeter", &FireElemental::attackTargeter)
      .Field("engager", &FireElemental::engager)
      .Field("abilityAttack", &FireElemental::abilityAttack)
      .Field("projectile", &FireElemental::projectile)
      .Field("projectileScale", &FireElemental::projectileScale)
      .Field("throwPoint", &FireElemental::throwPoint)
      .Field("abilityConsumingFlames", &FireElemental::abilityConsumingFlames)
      .Method("Attack", &FireElemental::Attack);
}

}  // namespace tamsel
