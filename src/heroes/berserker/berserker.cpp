#include "heroes/berserker/berserker.h"

#include <vector>

#include "framework/events/trigger.h"
#include "framework/hierarchy/duration.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/combat/calc.h"
#include "heroes/common/hero_attack.h"
#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace tamsel {
namespace {

const Name kZerkCooldownRate("berserkCooldownRate"), kZerkCriticalChance("berserkCriticalChance");
const Name kBuffCooldownRate("cooldownRatePercentage"), kBuffCriticalChance("criticalChanceBonus");
const Name kBerserkKey("berserk");

/// "buff" with the berserkers' own categories: what going berserk is, and what ends it. Made from
/// the first berserker of the process: every berserker has the same categories.
const CategorySetPtr& ZerkBuffCategories(const Berserker& berserker) {
  static const CategorySetPtr categories =
      hero_attack::KindWithCategories(Name("buff"), *berserker.HM()->categories);
  return categories;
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
  return hero_attack::TierOf<BerserkerTier1>(*this, data, "Berserker");
}

void Berserker::CreationSetUp() {
  Hero::CreationSetUp();
  const BerserkerTier1& tier = BerserkerData();
  if (!engager || !attackTargeter || !abilityAttack || !throwPoint) {
    throw InvalidOperationError(
        Path() + ": a berserker needs its engager, targeter, attack and throw point");
  }
  const CategorySetPtr& zerkCategories = ZerkBuffCategories(*this);
  _zerkCondition = HeroHelper::ConditionStandardReactive(zerkCategories, hm, zerkCategories);
  hero_attack::PrepareMonsterTargeting(*this, hero_attack::TestsOf(*this), engager.Get(),
                                       *attackTargeter, tier.AttackRange());

  _attackTrigger = Ref<Trigger>(abilityAttack->GetObject().GetComponent<Trigger>());
  if (!_attackTrigger || !std::dynamic_pointer_cast<DTime>(_attackTrigger->cooldown)) {
    throw InvalidOperationError(Path() +
                                ": a berserker's attack needs a trigger timed in game seconds");
  }
  _zerkDuration = std::make_shared<DTime>();
  _zerkDuration->seconds = tier.BerserkDuration();
  _zerkDuration->ivType = Duration::IVType::Temp;
  _zerkLabel = hero_attack::TempLabels(hm, Name("buff"));

  MemberPtr ability =
      hero_attack::PrepareAbility(*this, *abilityAttack, tier.AttackCooldown(), &Berserker::Attack);
  hero_attack::OnLevel(*this, [ability](Berserker& self, float l) {
    const BerserkerTier1& data = self.BerserkerData();
    OSetMeta::Do(ability, hero_attack::DamageKey,
                 Any(data.AttackDamageBase() + data.AttackDamagePerLevel() * l));
    OSetMeta::Do(ability, kZerkCooldownRate,
                 Any(data.BerserkCooldownRateBase() + data.BerserkCooldownRatePerLevel() * l));
    OSetMeta::Do(ability, kZerkCriticalChance,
                 Any(data.BerserkCriticalChanceBase() + data.BerserkCriticalChancePerLevel() * l));
  });
  Damage = hero_attack::Live(*this, ability, hero_attack::DamageKey);
  BerserkCooldownRate = hero_attack::Live(*this, ability, kZerkCooldownRate);
  BerserkCriticalChance = hero_attack::Live(*this, ability, kZerkCriticalChance);
}

void Berserker::Frame() { hero_attack::FaceTarget(*this); }

float Berserker::AttackDelay() const { return hero_attack::AttackCycle(*this) * AttackPoint; }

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
    if (Animator* animator = GetAnimator()) animator->SetTrigger(hero_attack::AttackTrigger);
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
  options.categories = ZerkBuffCategories(*this);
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
    attack->targetContext = Context::Make(
        attack->context->src, hero_attack::ReleaseTarget(*this, attack->context), attack->context);
  }
  if (!attack->targetContext) return;
  hero_attack::ThrowAt(*this, projectile.Get(), projectileScale, attack->targetContext,
                       throwPoint->transform, hero_attack::TestsOf(*this), *Damage, Name("stab"),
                       "shootSmallProjectile");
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
