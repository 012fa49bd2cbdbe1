/*
 * Runs the gladiator's two-blow melee attack. CreationSetUp prepares targeting and the attack
 * ability and keeps a damage value in step with the hero's level; Attack then starts the animation
 * and schedules two timers per repeat. The first blow settles the target and leaves it in the
 * shared AttackState, where the second reads it to look for a neighbour, so the first delay has to
 * stay the shorter one. A blow that lands is drawn by ShowSlash.
 */
#include "heroes/gladiator/gladiator.h"

#include <limits>
#include <vector>

#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/combat/attack.h"
#include "heroes/common/hero_attack.h"
#include "platform/core/error.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/transform.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

/// The two strokes: the first falls from upper right, the second from upper left.
const Quat& FirstSlashRotation() {
  static const Quat rotation = EulerDegrees(Vec3(120, 90, 0));
  return rotation;
}
// Mirrors the first stroke: 120 and 60 lie 30 degrees either side of 90 on x.
const Quat& SecondSlashRotation() {
  static const Quat rotation = EulerDegrees(Vec3(60, 90, 0));
  return rotation;
}

}  // namespace

/// What one attack keeps for its delays and repeats.
struct Gladiator::AttackState {
  ContextPtr context;
  // Starts as the context's destination and is replaced when repeat 0 aims; it may be null.
  MemberPtr target;
  // Null until repeat 0 has aimed.
  ContextPtr targetContext;
  // Position and scale are taken as the attack begins, so later slashes do not follow a hero that
  // moves or grows meanwhile.
  Vec3 position{0};
  Vec3 scale{1};
  float delay1 = 0, delay2 = 0;
};

const GladiatorTier1& Gladiator::GladiatorData() const {
  return hero_attack::TierOf<GladiatorTier1>(*this, data, "Gladiator");
}

void Gladiator::CreationSetUp() {
  Hero::CreationSetUp();
  const GladiatorTier1& tier = GladiatorData();
  // Checked before the code below dereferences them, so a missing reference fails here with the
  // hero's path in the message.
  if (!engager || !attackTargeter || !abilityAttack) {
    throw InvalidOperationError(Path() + ": a gladiator needs its engager, targeter and attack");
  }
  // The object is kept rather than a number, so the second slash reads the range as it is when it
  // strikes.
  _attackObject = Ref<Object>(&attackTargeter->GetObject());
  hero_attack::PrepareMonsterTargeting(*this, hero_attack::TestsOf(*this), engager.Get(),
                                       *attackTargeter, tier.AttackRange());

  MemberPtr ability =
      hero_attack::PrepareAbility(*this, *abilityAttack, tier.AttackCooldown(), &Gladiator::Attack);
  // The tier is read again inside the callback. At level 10 the first tier writes -14 + -1.4 * 10
  // = -28.
  hero_attack::OnLevel(*this, [ability](Gladiator& self, float l) {
    const GladiatorTier1& data = self.GladiatorData();
    OSetMeta::Do(ability, hero_attack::DamageKey,
                 Any(data.AttackDamageBase() + data.AttackDamagePerLevel() * l));
  });
  // Reads the key the callback above writes; the slashes ask for its value only when they strike.
  Damage = hero_attack::Live(*this, ability, hero_attack::DamageKey);
}

void Gladiator::Frame() { hero_attack::FaceTarget(*this); }

void Gladiator::Attack(const ContextPtr& context) {
  // Shared ownership keeps the state alive for the timers, which run after this call has returned.
  auto attack = std::make_shared<AttackState>();
  attack->context = context;
  attack->target = context->dest;
  const Transform& own = GetObject().transform;
  attack->position = own.Position();
  attack->scale = particleScale * own.LossyScale();

  float cycle = hero_attack::StartAttackAnimation(*this);
  // A cycle of 2 puts the blows at 0.86 and 1.48.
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
  // Only the first repeat aims; later ones strike at the same target for as long as it passes the
  // condition.
  if (repeat == 0) {
    attack->targetContext = hero_attack::AimedContext(*this, attack->context);
    attack->target = attack->targetContext->dest;
  }
  // Returning here does not cancel the second slash, whose own timer can still find another
  // monster.
  if (!attack->target || !hero_attack::TestsOf(*this).attackCondition(attack->target)) return;
  if (::tamsel::Attack::Do(attack->targetContext, Damage->Value(), false, false)) {
    ShowSlash(*attack, attack->target, FirstSlashRotation());
    SoundController::Play("slash0_");
  }
}

void Gladiator::SecondSlash(const std::shared_ptr<AttackState>& attack) {
  const MemberPtr& target = attack->target;
  // The first slash chooses the target; when it was skipped the attack's own target stands.
  ContextPtr targetContext = attack->targetContext ? attack->targetContext : attack->context;
  // The search is centred on the attacker, not on the target; without a source there is no centre
  // and the blow is dropped.
  const Object* from = attack->context->src ? &attack->context->src->GameObject() : nullptr;
  if (!from || !_attackObject) return;
  const auto& condition = hero_attack::TestsOf(*this).attackCondition;
  std::vector<MemberPtr> candidates = hero_attack::MonstersWithin(
      from->transform.Position(), _attackObject->transform.LossyScale().x, targetContext,
      condition);

  MemberPtr chosen;
  if (target) {
    Vec3 at = target->GameObject().transform.Position();
    float best = std::numeric_limits<float>::infinity();
    // Picks the candidate nearest to the target: with others at 5 and 2, best goes from infinity
    // to 5 to 2. The strict comparison keeps the earlier of two equally near.
    for (const MemberPtr& candidate : candidates) {
      if (!candidate || candidate == target) continue;
      float distance = glm::distance(candidate->GameObject().transform.Position(), at);
      if (distance < best) {
        best = distance;
        chosen = candidate;
      }
    }
  } else if (!candidates.empty()) {
    // With no target to measure from, the first candidate found is taken.
    chosen = candidates.front();
  }
  if (!chosen) {
    // The target did not have to be among the candidates, so its condition is tested again before
    // it takes the second blow too.
    if (!target || !condition(target)) return;
    chosen = target;
  }
  // A different monster needs a context with itself as destination; the existing one already names
  // the target.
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
  // Without a collider the slash falls back to the monster's own position.
  Collider* collider = HeroMonster::GetRandomCollider(monster);
  Vec3 near = collider ? collider->ClosestPoint(attack.position)
                       : monster->GameObject().transform.Position();
  // Moves back along the stroke's own z axis; an offset of 0 leaves the slash on the hit point.
  Vec3 at = near + rotation * Vec3(0, 0, -slashOffset);
  Vec3 facing = at - attack.position;
  // A direction of almost no length cannot be looked along, so the identity rotation stands in.
  Quat look = glm::length(facing) > 1e-4f ? LookRotation(facing) : Quat(1, 0, 0, 0);
  Object& slash = Instantiate(particle.Get(), at, look * rotation);
  slash.transform.SetLocalScale(attack.scale);
}

void Gladiator::Describe(tamsel::Type<Gladiator>& type) {
  type.Base<Hero>();
  // `_attackObject` is not listed because CreationSetUp derives it from attackTargeter.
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
