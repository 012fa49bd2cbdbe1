#include "heroes/cultist/cultist.h"

#include <functional>

#include "framework/extensions.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/combat/attack.h"
#include "heroes/common/hero_ability.h"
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

/// Built by the first cultist of the process; every cultist has the same categories.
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
struct Cultist::AttackState {
  ContextPtr context;
  ContextPtr targetContext;
};

const CultistTier1& Cultist::CultistData() const {
  const auto* tier = dynamic_cast<const CultistTier1*>(&data.Get());
  if (!tier) {
    throw InvalidOperationError(Path() + ": hero \"" + data.Str() + "\" is no Cultist tier");
  }
  return *tier;
}

void Cultist::CreationSetUp() {
  Hero::CreationSetUp();
  const CultistTier1& tier = CultistData();
  if (!attackTargeter || !abilityAttack || !throwPoint) {
    throw InvalidOperationError(Path() + ": a cultist needs its targeter, attack and throw point");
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
  TargetMonster = HeroHelper::PrepareStandardTargeter(
      *this, shared.precondition, _attackConditionReactive, *attackTargeter, tier.AttackRange(),
      kTarget, kDistance, HeroMonster::Type::Monster);

  MemberPtr ability = hero_ability::Prepare(*this, *abilityAttack);
  OSetMeta::Do(ability, kCooldown, Any(tier.AttackCooldown()));
  Ref<Cultist> self(this);
  OSetMeta::Do(ability, kAction,
               Any(std::function<void(const ContextPtr&)>([self](const ContextPtr& context) {
                 if (self) self->Attack(context);
               })));

  ReactiveShare<int> level = DVMeta<int>::GetOrDefaultReactive(hm, kLevel);
  Watches().Add(Extensions::SubscribeAndDo(*level.obj, [self, ability](int value) {
    if (!self) return;
    const CultistTier1& data = self->CultistData();
    float l = static_cast<float>(value);
    OSetMeta::Do(ability, kDamage, Any(data.AttackDamageBase() + data.AttackDamagePerLevel() * l));
  }));
  Watches().Add(std::move(level).ToDisposable());

  ReactiveShare<float> damage = DVMeta<float>::GetOrDefaultReactive(ability, kDamage);
  Damage = damage.obj;
  Watches().Add(std::move(damage).ToDisposable());
}

void Cultist::Frame() {
  HeroHelper::LookAtTarget(*this, TargetMonster ? TargetMonster->Value() : nullptr);
}

void Cultist::Attack(const ContextPtr& context) {
  Animator* animator = GetAnimator();
  float cycle = 1;
  if (animator) {
    animator->SetTrigger(kAttackTrigger);
    float speed = animator->GetFloat(kAttackSpeed);
    if (speed > 0) cycle = 1 / speed;
  }
  auto attack = std::make_shared<AttackState>();
  attack->context = context;
  Ref<Cultist> self(this);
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
               // The next attack's mark is drawn now; this one's repeats keep theirs.
               self->attackTargeter->RefreshContext();
               Repeat::Do(attack->context, [self, attack](int) {
                 if (self) self->Shoot(attack);
               });
             })
      .Detach();
}

void Cultist::Shoot(const std::shared_ptr<AttackState>& attack) {
  const MemberPtr& target = attack->targetContext->dest;
  Ref<Cultist> self(this);
  HMProjectile::Create(
      projectile.Get(), projectileScale, attack->targetContext, throwPoint->transform,
      HeroMonster::GetRandomColliderFunc(target), Pieces().attackCondition,
      [self, attack](const MemberPtr& hit, int, const std::shared_ptr<HMProjectile>& shot,
                     Collider& collider) {
        if (!self) return;
        ::tamsel::Attack::Do(Context::Make(self->hm, hit, attack->targetContext),
                             self->Damage->Value(), Name("firePuff"), Name("stab"), shot,
                             &collider);
      });
  SoundController::Play("shootSmallProjectile");
}

void Cultist::Describe(tamsel::Type<Cultist>& type) {
  type.Base<Hero>();
  type.Field("data", &Cultist::data)
      .Field("attackTargeter", &Cultist::attackTargeter)
      .Field("abilityAttack", &Cultist::abilityAttack)
      .Field("projectile", &Cultist::projectile)
      .Field("projectileScale", &Cultist::projectileScale)
      .Field("throwPoint", &Cultist::throwPoint)
      .Method("Attack", &Cultist::Attack);
}

}  // namespace tamsel
