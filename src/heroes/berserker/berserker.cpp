#include "heroes/berserker/berserker.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/duration.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/combat/attack.h"
#include "game/combat/calc.h"
#include "heroes/common/hero_ability.h"
#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kLevel("level"), kDamage("damage"), kCooldown("cooldown"), kAction("action");
const Name kGuid("guid"), kTarget("target"), kDistance("distance%");
const Name kAttackSpeed("attackSpeed"), kAttackTrigger("attack");
const Name kZerkCooldownRate("berserkCooldownRate"), kZerkCriticalChance("berserkCriticalChance");
const Name kBuffCooldownRate("cooldownRatePercentage"), kBuffCriticalChance("criticalChanceBonus");
const Name kBerserkKey("berserk");

/// Built by the first berserker of the process from its member; every berserker has the same
/// categories, so every berserker can use them.
struct SharedPieces {
  HeroHelper::Precondition precondition;
  HeroHelper::Precondition attackCondition;
  /// "buff" with the berserker's own categories: what going berserk is, and what ends it.
  CategorySetPtr zerkBuffCategories;
};
SharedPieces& Pieces() {
  static SharedPieces pieces;
  return pieces;
}

std::string GuidOf(const MemberPtr& hm) {
  MaybeText guid = DVMeta<MaybeText>::GetOrDefault(hm, kGuid, false);
  return guid ? *guid : std::string();
}

}  // namespace

/// What one attack keeps for its repeats and its throws in flight.
struct Berserker::AttackState {
  ContextPtr context;
  ContextPtr targetContext;
  /// Read by each repeat as it starts its timer; a proc that starts the buff shortens it.
  float delay = 0;
};

const BerserkerTier1& Berserker::BerserkerData() const {
  const auto* tier = dynamic_cast<const BerserkerTier1*>(&data.Get());
  if (!tier) {
    throw InvalidOperationError(Path() + ": hero \"" + data.Str() + "\" is no Berserker tier");
  }
  return *tier;
}

void Berserker::CreationSetUp() {
  Hero::CreationSetUp();
  const BerserkerTier1& tier = BerserkerData();
  if (!engager || !attackTargeter || !abilityAttack || !throwPoint) {
    throw InvalidOperationError(
        Path() + ": a berserker needs its engager, targeter, attack and throw point");
  }
  SharedPieces& shared = Pieces();
  if (!shared.precondition) {
    shared.precondition = HeroHelper::PreconditionStandard(HeroMonster::Type::Monster);
    shared.attackCondition =
        HeroHelper::ConditionStandard(HeroMonster::Type::Monster, hm->categories);
    shared.zerkBuffCategories = std::make_shared<CategorySet>(CategorySet{Name("buff")});
    for (Name category : *hm->categories) shared.zerkBuffCategories->Add(category);
  }
  _attackConditionReactive =
      HeroHelper::ConditionStandardReactive(hm->categories, hm, hm->categories);
  _zerkCondition = HeroHelper::ConditionStandardReactive(shared.zerkBuffCategories, hm,
                                                         shared.zerkBuffCategories);

  HeroHelper::MaintainAnimatorAttackSpeed(*this);
  HeroHelper::PrepareStandardEngager(*this, shared.precondition, _attackConditionReactive, *engager,
                                     tier.AttackRange(), kDistance, HeroMonster::Type::Monster);
  TargetMonster = HeroHelper::PrepareStandardTargeter(
      *this, shared.precondition, _attackConditionReactive, *attackTargeter, tier.AttackRange(),
      kTarget, kDistance, HeroMonster::Type::Monster);

  _attackTrigger = Ref<Trigger>(abilityAttack->GetObject().GetComponent<Trigger>());
  if (!_attackTrigger || !std::dynamic_pointer_cast<DTime>(_attackTrigger->cooldown)) {
    throw InvalidOperationError(Path() +
                                ": a berserker's attack needs a trigger timed in game seconds");
  }
  _zerkDuration = std::make_shared<DTime>();
  _zerkDuration->seconds = tier.BerserkDuration();
  _zerkDuration->ivType = Duration::IVType::Temp;
  _zerkLabel = {LabelPath{Name(GuidOf(hm)), Name("temp"), Name("buff")}};

  MemberPtr ability = hero_ability::Prepare(*this, *abilityAttack);
  OSetMeta::Do(ability, kCooldown, Any(tier.AttackCooldown()));
  Ref<Berserker> self(this);
  OSetMeta::Do(ability, kAction,
               Any(std::function<void(const ContextPtr&)>([self](const ContextPtr& context) {
                 if (self) self->Attack(context);
               })));

  ReactiveShare<int> level = DVMeta<int>::GetOrDefaultReactive(hm, kLevel);
  Watches().Add(Extensions::SubscribeAndDo(*level.obj, [self, ability](int value) {
    if (!self) return;
    const BerserkerTier1& data = self->BerserkerData();
    float l = static_cast<float>(value);
    OSetMeta::Do(ability, kDamage, Any(data.AttackDamageBase() + data.AttackDamagePerLevel() * l));
    OSetMeta::Do(ability, kZerkCooldownRate,
                 Any(data.BerserkCooldownRateBase() + data.BerserkCooldownRatePerLevel() * l));
    OSetMeta::Do(ability, kZerkCriticalChance,
                 Any(data.BerserkCriticalChanceBase() + data.BerserkCriticalChancePerLevel() * l));
  }));
  Watches().Add(std::move(level).ToDisposable());

  ReactiveShare<float> damage = DVMeta<float>::GetOrDefaultReactive(ability, kDamage);
  Damage = damage.obj;
  Watches().Add(std::move(damage).ToDisposable());
  ReactiveShare<float> rate = DVMeta<float>::GetOrDefaultReactive(ability, kZerkCooldownRate);
  BerserkCooldownRate = rate.obj;
  Watches().Add(std::move(rate).ToDisposable());
  ReactiveShare<float> critical = DVMeta<float>::GetOrDefaultReactive(ability, kZerkCriticalChance);
  BerserkCriticalChance = critical.obj;
  Watches().Add(std::move(critical).ToDisposable());
}

void Berserker::Frame() {
  HeroHelper::LookAtTarget(*this, TargetMonster ? TargetMonster->Value() : nullptr);
}

float Berserker::AttackDelay() const {
  Animator* animator = GetAnimator();
  float speed = animator ? animator->GetFloat(kAttackSpeed) : 1;
  return (speed > 0 ? 1 / speed : 1) * AttackPoint;
}

void Berserker::Attack(const ContextPtr& context) {
  auto attack = std::make_shared<AttackState>();
  attack->context = context;
  attack->delay = AttackDelay();
  Ref<Berserker> self(this);
  ::tamsel::Repeat::Do(context, [self, attack](int index) {
    if (self) self->StartRepeat(attack, index);
  });
}

void Berserker::StartRepeat(const std::shared_ptr<AttackState>& attack, int index) {
  RollBerserk(attack);
  if (index == 0) {
    if (Animator* animator = GetAnimator()) animator->SetTrigger(kAttackTrigger);
  }
  Ref<Berserker> self(this);
  // The timer ends with the berserker: it checks that it is still there.
  Scheduler::Get()
      .Delay(attack->delay,
             [self, attack, index] {
               if (self) self->Throw(attack, index);
             })
      .Detach();
}

void Berserker::RollBerserk(const std::shared_ptr<AttackState>& attack) {
  if (Random::Value() > Calc::TriggerChance(BerserkerData().BerserkChance(), attack->context)) {
    return;
  }
  double procTime = Time::Now();
  HMTemp::Options options;
  options.duration = _zerkDuration;
  options.key = kBerserkKey;
  options.labels = _zerkLabel;
  options.overrideCurrent = false;
  options.categories = Pieces().zerkBuffCategories;
  options.conditionFunc = _zerkCondition;
  Ref<Berserker> self(this);
  // Called only when the buff starts: a proc while it runs just restarts its duration.
  HMTemp::CreateGameObject(
      Context::Make(hm, hm, attack->context), berserkBuff.Get(), options, false,
      [self, attack, procTime](const std::shared_ptr<HMTemp>&, const MemberPtr& buff, Object&) {
        if (!self) return;
        if (buff) {
          OSetMeta::Do(buff, kBuffCooldownRate, Any(self->BerserkCooldownRate->Value()));
          OSetMeta::Do(buff, kBuffCriticalChance, Any(self->BerserkCriticalChance->Value()));
        }
        attack->delay = self->AttackDelay();
        // A frame later the buff's stats are in force, so the restarted cooldown is computed at
        // the new rate, with the time since the proc already counted.
        Scheduler::Get()
            .NextFrame([self, attack, procTime] {
              if (!self || !self->_attackTrigger) return;
              auto cooldown = std::dynamic_pointer_cast<DTime>(self->_attackTrigger->cooldown);
              if (!cooldown) return;
              // Restarted as the trigger restarts it, on the ability itself: the trigger's
              // length reads the ability's "cooldown", which the monster does not have.
              const MemberPtr& ability = attack->context->src;
              cooldown->Restart(Context::Make(ability, ability, attack->context),
                                static_cast<float>(Time::Now() - procTime));
            })
            .Detach();
      });
}

void Berserker::Throw(const std::shared_ptr<AttackState>& attack, int index) {
  if (index == 0) {
    MemberPtr target = TargetMonster ? TargetMonster->Value() : nullptr;
    if (!target) target = attack->context->dest;
    attack->targetContext = Context::Make(attack->context->src, target, attack->context);
  }
  if (!attack->targetContext) return;
  const MemberPtr& target = attack->targetContext->dest;
  Ref<Berserker> self(this);
  HMProjectile::Create(
      projectile.Get(), projectileScale, attack->targetContext, throwPoint->transform,
      HeroMonster::GetRandomColliderFunc(target), Pieces().attackCondition,
      [self, attack](const MemberPtr& hit, int, const std::shared_ptr<HMProjectile>& shot,
                     Collider& collider) {
        if (self) self->Hit(attack, hit, shot, collider);
      });
  SoundController::Play("shootSmallProjectile");
}

void Berserker::Hit(const std::shared_ptr<AttackState>& attack, const MemberPtr& target,
                    const std::shared_ptr<HMProjectile>& shot, Collider& collider) {
  ::tamsel::Attack::Do(Context::Make(hm, target, attack->targetContext), Damage->Value(),
                       Name("firePuff"), Name("stab"), shot, &collider);
}

void Berserker::Describe(tamsel::Type<Berserker>& type) {
  type.Base<Hero>();
  type.Field("data", &Berserker::data)
      .Field("attackTargeter", &Berserker::attackTargeter)
      .Field("engager", &Berserker::engager)
      .Field("abilityAttack", &Berserker::abilityAttack)
      .Field("projectile", &Berserker::projectile)
      .Field("throwPoint", &Berserker::throwPoint)
      .Field("projectileScale", &Berserker::projectileScale)
      .Field("berserkBuff", &Berserker::berserkBuff)
      .Method("Attack", &Berserker::Attack);
}

}  // namespace tamsel
