#include "heroes/archer/archer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/extensions.h"
#include "framework/hierarchy/duration.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/combat/attack.h"
#include "heroes/common/hero_ability.h"
#include "heroes/required.h"
#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/transform.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kLevel("level"), kDamage("damage"), kBurnTickDamage("burnTickDamage");
const Name kCooldown("cooldown"), kAction("action"), kGuid("guid"), kTarget("target");
const Name kDistance("distance%"), kAttackSpeed("attackSpeed"), kAttackTrigger("attack");
const Name kAmountPerTick("amountPerTick"), kTickInterval("tickInterval");
const Name kOutgoingMultiplier("outgoingMultiplier");

/// Built by the first archer of the process from its member; every archer has the same
/// categories, so every archer can use them.
struct SharedPieces {
  HeroHelper::Precondition precondition;
  HeroHelper::Precondition attackCondition;
  /// "debuff" with the archer's own categories: what a burn is, and what it is immune to.
  CategorySetPtr burnDebuffCategories;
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

/// What one attack keeps for its delay, its repeats and its arrows in flight.
struct Archer::AttackState {
  ContextPtr context;
  ContextPtr targetContext;
  std::vector<LabelPath> burnLabels;
  std::shared_ptr<DTime> burnDuration;
};

const ArcherTier1& Archer::ArcherData() const {
  const auto* tier = dynamic_cast<const ArcherTier1*>(&data.Get());
  if (!tier) {
    throw InvalidOperationError(Path() + ": hero \"" + data.Str() + "\" is no Archer tier");
  }
  return *tier;
}

void Archer::CreationSetUp() {
  Hero::CreationSetUp();
  const ArcherTier1& tier = ArcherData();
  if (!engager || !attackTargeter || !abilityAttack) {
    throw InvalidOperationError(Path() + ": an archer needs its engager, targeter and attack");
  }
  SharedPieces& shared = Pieces();
  if (!shared.precondition) {
    shared.precondition = HeroHelper::PreconditionStandard(HeroMonster::Type::Monster);
    shared.attackCondition =
        HeroHelper::ConditionStandard(HeroMonster::Type::Monster, hm->categories);
    shared.burnDebuffCategories = std::make_shared<CategorySet>(CategorySet{Name("debuff")});
    for (Name category : *hm->categories) shared.burnDebuffCategories->Add(category);
  }
  _attackConditionReactive =
      HeroHelper::ConditionStandardReactive(hm->categories, hm, hm->categories);
  // The burn's own watch counts "debuff" among what the monster may be immune to, so an immunity
  // to debuffs ends it.
  _burnCondition =
      HeroHelper::ConditionStandardReactive(shared.burnDebuffCategories, hm, hm->categories);

  HeroHelper::MaintainAnimatorAttackSpeed(*this);
  HeroHelper::PrepareStandardEngager(*this, shared.precondition, _attackConditionReactive, *engager,
                                     tier.AttackRange(), kDistance, HeroMonster::Type::Monster);
  TargetMonster = HeroHelper::PrepareStandardTargeter(
      *this, shared.precondition, _attackConditionReactive, *attackTargeter, tier.AttackRange(),
      kTarget, kDistance, HeroMonster::Type::Monster);

  _burnKey = Name(GuidOf(hm) + "_burn");

  MemberPtr ability = hero_ability::Prepare(*this, *abilityAttack);
  OSetMeta::Do(ability, kCooldown, Any(tier.AttackCooldown()));
  Ref<Archer> self(this);
  OSetMeta::Do(ability, kAction,
               Any(std::function<void(const ContextPtr&)>([self](const ContextPtr& context) {
                 if (self) self->Attack(context);
               })));

  ReactiveShare<int> level = DVMeta<int>::GetOrDefaultReactive(hm, kLevel);
  Watches().Add(Extensions::SubscribeAndDo(*level.obj, [self, ability](int value) {
    if (!self) return;
    const ArcherTier1& data = self->ArcherData();
    float l = static_cast<float>(value);
    OSetMeta::Do(ability, kDamage, Any(data.AttackDamageBase() + data.AttackDamagePerLevel() * l));
    OSetMeta::Do(ability, kBurnTickDamage,
                 Any(data.BurnTickDamageBase() + data.BurnTickDamagePerLevel() * l));
  }));
  Watches().Add(std::move(level).ToDisposable());

  ReactiveShare<float> damage = DVMeta<float>::GetOrDefaultReactive(ability, kDamage);
  Damage = damage.obj;
  Watches().Add(std::move(damage).ToDisposable());
  ReactiveShare<float> burn = DVMeta<float>::GetOrDefaultReactive(ability, kBurnTickDamage);
  BurnTickDamage = burn.obj;
  Watches().Add(std::move(burn).ToDisposable());
}

void Archer::Frame() {
  HeroHelper::LookAtTarget(*this, TargetMonster ? TargetMonster->Value() : nullptr);
}

void Archer::Attack(const ContextPtr& context) {
  Animator* animator = GetAnimator();
  float cycle = 1;
  if (animator) {
    animator->SetTrigger(kAttackTrigger);
    float speed = animator->GetFloat(kAttackSpeed);
    if (speed > 0) cycle = 1 / speed;
  }
  auto attack = std::make_shared<AttackState>();
  attack->context = context;
  Ref<Archer> self(this);
  // Both timers end with the archer: each checks that it is still there.
  Scheduler::Get()
      .Delay(cycle * AttackPoint,
             [self, attack] {
               if (!self) return;
               if (self->arrowFlame) self->arrowFlame->SetActive(false);
               Repeat::Do(attack->context, [self, attack](int index) {
                 if (self) self->Shoot(attack, index);
               });
             })
      .Detach();
  Scheduler::Get()
      .Delay(cycle * ReignitePoint,
             [self] {
               if (self && self->arrowFlame) self->arrowFlame->SetActive(true);
             })
      .Detach();
}

void Archer::Shoot(const std::shared_ptr<AttackState>& attack, int index) {
  if (index == 0) {
    MemberPtr target = TargetMonster ? TargetMonster->Value() : nullptr;
    if (!target) target = attack->context->dest;
    attack->targetContext = Context::Make(attack->context->src, target, attack->context);
  }
  const MemberPtr& target = attack->targetContext->dest;
  Ref<Archer> self(this);
  std::shared_ptr<HMProjectile> shot = HMProjectile::Create(
      projectile.Get(), attack->targetContext, projectilePoint->transform,
      HeroMonster::GetRandomColliderFunc(target), Pieces().attackCondition,
      [self, attack](const MemberPtr& hit, int, const std::shared_ptr<HMProjectile>& arrow,
                     Collider& collider) {
        if (self) self->Hit(attack, hit, arrow, collider);
      });
  if (shot && shot->projectile && arrowFlame) {
    if (Object* particle = shot->projectile->FindChild("Particle")) {
      particle->transform.SetLocalScale(arrowFlame->transform.LocalScale());
    }
  }
  SoundController::Play("shootFireSmall");
}

void Archer::Hit(const std::shared_ptr<AttackState>& attack, const MemberPtr& target,
                 const std::shared_ptr<HMProjectile>& shot, Collider& collider) {
  ContextPtr hit = Context::Make(hm, target, attack->targetContext);
  const ArcherTier1& tier = ArcherData();
  if (!attack->burnDuration) {
    attack->burnLabels = {
        LabelPath{Name(GuidOf(attack->targetContext->dest)), Name("temp"), Name("debuff")}};
    attack->burnDuration = std::make_shared<DTime>();
    attack->burnDuration->seconds = tier.BurnDuration();
  }
  std::optional<float> landed = ::tamsel::Attack::Do(hit, Damage->Value(), Name("firePuff"),
                                                     Name("fireImpact"), shot, &collider);
  if (!landed) return;

  HMTemp::Options options;
  options.duration = attack->burnDuration;
  options.key = _burnKey;
  options.labels = attack->burnLabels;
  options.overrideCurrent = false;
  options.categories = Pieces().burnDebuffCategories;
  options.conditionFunc = _burnCondition;
  Ref<Archer> self(this);
  Collider* colliderHit = &collider;
  HMTemp::CreateGameObject(
      hit, burnDebuff.Get(), options, false,
      [self, shot, colliderHit](const std::shared_ptr<HMTemp>&, const MemberPtr& burn,
                                Object& object) {
        if (!self) return;
        const ArcherTier1& data = self->ArcherData();
        if (burn) {
          OSetMeta::Do(burn, kAmountPerTick, Any(self->BurnTickDamage->Value()));
          OSetMeta::Do(burn, kTickInterval, Any(data.BurnTickInterval()));
          OSetMeta::Do(burn, kOutgoingMultiplier, Any(1.0f));
        }
        Vec3 scale = self->arrowFlame ? self->arrowFlame->transform.LocalScale() : Vec3(1);
        heroes_required::PrepareBuffDebuffFromProjectile(object, shot, colliderHit,
                                                         Name("fireWithLightTrail"), scale);
      });
}

void Archer::Describe(tamsel::Type<Archer>& type) {
  type.Base<Hero>();
  type.Field("data", &Archer::data)
      .Field("attackTargeter", &Archer::attackTargeter)
      .Field("engager", &Archer::engager)
      .Field("abilityAttack", &Archer::abilityAttack)
      .Field("projectile", &Archer::projectile)
      .Field("projectilePoint", &Archer::projectilePoint)
      .Field("arrowFlame", &Archer::arrowFlame)
      .Field("burnDebuff", &Archer::burnDebuff)
      .Method("Attack", &Archer::Attack);
}

}  // namespace tamsel
