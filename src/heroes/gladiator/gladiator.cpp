#include "heroes/gladiator/gladiator.h"

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "framework/extensions.h"
#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/member_pickers.h"
#include "framework/values/meta_reader.h"
#include "game/combat/attack.h"
#include "game/controller/layers.h"
#include "heroes/common/hero_ability.h"
#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/transform.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kLevel("level"), kDamage("damage"), kCooldown("cooldown"), kAction("action");
const Name kTarget("target"), kDistance("distance%"), kAttackSpeed("attackSpeed");
const Name kAttackTrigger("attack");

/// Built by the first gladiator of the process from its member; every gladiator has the same
/// categories, so every gladiator can use them.
struct SharedPieces {
  HeroHelper::Precondition precondition;
  HeroHelper::Precondition attackCondition;
  /// Where the second slash looks for a neighbour: the pick volumes, and the monsters' own hit
  /// spheres, since a monster need not carry a pick volume. 0 until the first gladiator.
  LayerMask selectionMask = 0;
};
SharedPieces& Pieces() {
  static SharedPieces pieces;
  return pieces;
}

/// The two strokes: the first falls from upper right, the second from upper left.
const Quat& FirstSlashRotation() {
  static const Quat rotation = EulerDegrees(Vec3(120, 90, 0));
  return rotation;
}
const Quat& SecondSlashRotation() {
  static const Quat rotation = EulerDegrees(Vec3(60, 90, 0));
  return rotation;
}

}  // namespace

/// What one attack keeps for its delays and repeats.
struct Gladiator::AttackState {
  ContextPtr context;
  MemberPtr target;
  ContextPtr targetContext;
  Vec3 position{0};
  Vec3 scale{1};
  float delay1 = 0, delay2 = 0;
};

const GladiatorTier1& Gladiator::GladiatorData() const {
  const auto* tier = dynamic_cast<const GladiatorTier1*>(&data.Get());
  if (!tier) {
    throw InvalidOperationError(Path() + ": hero \"" + data.Str() + "\" is no Gladiator tier");
  }
  return *tier;
}

void Gladiator::CreationSetUp() {
  Hero::CreationSetUp();
  const GladiatorTier1& tier = GladiatorData();
  if (!engager || !attackTargeter || !abilityAttack) {
    throw InvalidOperationError(Path() + ": a gladiator needs its engager, targeter and attack");
  }
  _attackObject = Ref<Object>(&attackTargeter->GetObject());
  SharedPieces& shared = Pieces();
  if (shared.selectionMask == 0) {
    shared.precondition = HeroHelper::PreconditionStandard(HeroMonster::Type::Monster);
    shared.attackCondition =
        HeroHelper::ConditionStandard(HeroMonster::Type::Monster, hm->categories);
    shared.selectionMask =
        Layers::Bit(GameLayers::HeroMonsterSelection) | Layers::Bit(GameLayers::Monster);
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
  Ref<Gladiator> self(this);
  OSetMeta::Do(ability, kAction,
               Any(std::function<void(const ContextPtr&)>([self](const ContextPtr& context) {
                 if (self) self->Attack(context);
               })));

  ReactiveShare<int> level = DVMeta<int>::GetOrDefaultReactive(hm, kLevel);
  Watches().Add(Extensions::SubscribeAndDo(*level.obj, [self, ability](int value) {
    if (!self) return;
    const GladiatorTier1& data = self->GladiatorData();
    float l = static_cast<float>(value);
    OSetMeta::Do(ability, kDamage, Any(data.AttackDamageBase() + data.AttackDamagePerLevel() * l));
  }));
  Watches().Add(std::move(level).ToDisposable());

  ReactiveShare<float> damage = DVMeta<float>::GetOrDefaultReactive(ability, kDamage);
  Damage = damage.obj;
  Watches().Add(std::move(damage).ToDisposable());
}

void Gladiator::Frame() {
  HeroHelper::LookAtTarget(*this, TargetMonster ? TargetMonster->Value() : nullptr);
}

void Gladiator::Attack(const ContextPtr& context) {
  auto attack = std::make_shared<AttackState>();
  attack->context = context;
  attack->target = context->dest;
  const Transform& own = GetObject().transform;
  attack->position = own.Position();
  attack->scale = particleScale * own.LossyScale();

  Animator* animator = GetAnimator();
  float cycle = 1;
  if (animator) {
    animator->SetTrigger(kAttackTrigger);
    float speed = animator->GetFloat(kAttackSpeed);
    if (speed > 0) cycle = 1 / speed;
  }
  attack->delay1 = cycle * AttackPoint1;
  attack->delay2 = cycle * AttackPoint2;

  Ref<Gladiator> self(this);
  // Every repeat swings both blades after its own wind-up; each timer checks that the gladiator
  // is still there.
  Repeat::Do(context, [self, attack](int repeat) {
    if (!self) return;
    Scheduler::Get()
        .Delay(attack->delay1,
               [self, attack, repeat] {
                 if (self) self->FirstSlash(attack, repeat);
               })
        .Detach();
    Scheduler::Get()
        .Delay(attack->delay2,
               [self, attack] {
                 if (self) self->SecondSlash(attack);
               })
        .Detach();
  });
}

void Gladiator::FirstSlash(const std::shared_ptr<AttackState>& attack, int repeat) {
  if (repeat == 0) {
    MemberPtr target = TargetMonster ? TargetMonster->Value() : nullptr;
    if (target) attack->target = target;
    attack->targetContext =
        attack->target == attack->context->dest
            ? attack->context
            : Context::Make(attack->context->src, attack->target, attack->context);
  }
  if (!attack->target || !Pieces().attackCondition(attack->target)) return;
  if (::tamsel::Attack::Do(attack->targetContext, Damage->Value(), false, false)) {
    ShowSlash(*attack, attack->target, FirstSlashRotation());
    SoundController::Play("slash0_");
  }
}

void Gladiator::SecondSlash(const std::shared_ptr<AttackState>& attack) {
  const MemberPtr& target = attack->target;
  // The first slash chooses the target; when it was skipped the attack's own target stands.
  ContextPtr targetContext = attack->targetContext ? attack->targetContext : attack->context;
  const Object* from = attack->context->src ? &attack->context->src->GameObject() : nullptr;
  if (!from || !_attackObject) return;
  const auto& condition = Pieces().attackCondition;
  std::vector<MemberPtr> candidates =
      DVHMsNearest::Do(from->transform.Position(), _attackObject->transform.LossyScale().x,
                       Pieces().selectionMask, targetContext, condition);

  MemberPtr chosen;
  if (target) {
    Vec3 at = target->GameObject().transform.Position();
    float best = std::numeric_limits<float>::infinity();
    for (const MemberPtr& candidate : candidates) {
      if (!candidate || candidate == target) continue;
      float distance = glm::distance(candidate->GameObject().transform.Position(), at);
      if (distance < best) {
        best = distance;
        chosen = candidate;
      }
    }
  } else if (!candidates.empty()) {
    chosen = candidates.front();
  }
  if (!chosen) {
    if (!target || !condition(target)) return;
    chosen = target;
  }
  ContextPtr slash =
      chosen == target ? targetContext : Context::Make(attack->context->src, chosen, targetContext);
  if (::tamsel::Attack::Do(slash, Damage->Value(), false, false)) {
    ShowSlash(*attack, chosen, SecondSlashRotation());
    SoundController::Play("slash1_");
  }
}

void Gladiator::ShowSlash(const AttackState& attack, const MemberPtr& monster,
                          const Quat& rotation) {
  if (particle.Empty()) return;
  Collider* collider = HeroMonster::GetRandomCollider(monster);
  Vec3 near = collider ? collider->ClosestPoint(attack.position)
                       : monster->GameObject().transform.Position();
  Vec3 at = near + rotation * Vec3(0, 0, -slashOffset);
  Vec3 facing = at - attack.position;
  Quat look = glm::length(facing) > 1e-4f ? LookRotation(facing) : Quat(1, 0, 0, 0);
  Object& slash = Instantiate(particle.Get(), at, look * rotation);
  slash.transform.SetLocalScale(attack.scale);
}

void Gladiator::Describe(tamsel::Type<Gladiator>& type) {
  type.Base<Hero>();
  type.Field("data", &Gladiator::data)
      .Field("attackTargeter", &Gladiator::attackTargeter)
      .Field("engager", &Gladiator::engager)
      .Field("abilityAttack", &Gladiator::abilityAttack)
      .Field("particle", &Gladiator::particle)
      .Field("particleScale", &Gladiator::particleScale)
      .Field("slashOffset", &Gladiator::slashOffset)
      .Method("Attack", &Gladiator::Attack);
}

}  // namespace tamsel
