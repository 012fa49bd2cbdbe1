/*
 * Runs an archer's attack, whose arrows do direct damage and leave a burn. Set-up wires the
 * targeting, the ability and the values that follow the hero's level; the ability then calls
 * `Attack`, which times the release and the relighting of the flame within the animation. The
 * release fires one `Shoot` per repeat, and an arrow that strikes something ends in `Hit`. One
 * shared `AttackState` ties these steps together, as they run at different times and several
 * arrows may be in flight.
 */
#include "heroes/archer/archer.h"

#include <optional>
#include <string>
#include <vector>

#include "framework/hierarchy/duration.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/combat/attack.h"
#include "heroes/common/hero_attack.h"
#include "heroes/required.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/transform.h"

namespace tamsel {
namespace {

const Name kBurnTickDamage("burnTickDamage");
const Name kAmountPerTick("amountPerTick"), kTickInterval("tickInterval");
const Name kOutgoingMultiplier("outgoingMultiplier");

/// "debuff" with the archers' own categories: what a burn is, and what it is immune to. Made from
/// the first archer of the process: every archer has the same categories.
const CategorySetPtr& BurnDebuffCategories(const Archer& archer) {
  static const CategorySetPtr categories =
      hero_attack::KindWithCategories(Name("debuff"), *archer.HM()->categories);
  return categories;
}

}  // namespace

/// What one attack keeps for its delay, its repeats and its arrows in flight.
struct Archer::AttackState {
  ContextPtr context;
  // Made by the first shot and reused by the later ones; `Hit` uses it as the parent of its own
  // context.
  ContextPtr targetContext;
  std::vector<LabelPath> burnLabels;
  // Null until the first hit of the attack, which fills it together with `burnLabels`.
  std::shared_ptr<DTime> burnDuration;
};

const ArcherTier1& Archer::ArcherData() const {
  return hero_attack::TierOf<ArcherTier1>(*this, data, "Archer");
}

void Archer::CreationSetUp() {
  Hero::CreationSetUp();
  const ArcherTier1& tier = ArcherData();
  // Tested ahead of the code below, which dereferences the targeter and the attack.
  if (!engager || !attackTargeter || !abilityAttack) {
    throw InvalidOperationError(Path() + ": an archer needs its engager, targeter and attack");
  }
  // The burn's own watch counts "debuff" among what the monster may be immune to, so an immunity
  // to debuffs ends it.
  _burnCondition =
      HeroHelper::ConditionStandardReactive(BurnDebuffCategories(*this), hm, hm->categories);
  hero_attack::PrepareMonsterTargeting(*this, hero_attack::TestsOf(*this), engager.Get(),
                                       *attackTargeter, tier.AttackRange());

  // The member's guid makes the key differ between archers, so their burns on one monster are told
  // apart, while all burns of one archer share a key.
  _burnKey = Name(hero_attack::GuidOf(hm) + "_burn");

  MemberPtr ability =
      hero_attack::PrepareAbility(*this, *abilityAttack, tier.AttackCooldown(), &Archer::Attack);
  // Both values grow linearly with the level: a base of 10 with 2 per level gives 16 at level 3.
  // They are stored on the ability, where the live values below read them.
  hero_attack::OnLevel(*this, [ability](Archer& self, float l) {
    const ArcherTier1& data = self.ArcherData();
    OSetMeta::Do(ability, hero_attack::DamageKey,
                 Any(data.AttackDamageBase() + data.AttackDamagePerLevel() * l));
    OSetMeta::Do(ability, kBurnTickDamage,
                 Any(data.BurnTickDamageBase() + data.BurnTickDamagePerLevel() * l));
  });
  Damage = hero_attack::Live(*this, ability, hero_attack::DamageKey);
  BurnTickDamage = hero_attack::Live(*this, ability, kBurnTickDamage);
}

void Archer::Frame() { hero_attack::FaceTarget(*this); }

void Archer::Attack(const ContextPtr& context) {
  // Both delays are fractions of this one cycle, so a shorter cycle brings the release and the
  // relighting forward in proportion.
  float cycle = hero_attack::StartAttackAnimation(*this);
  auto attack = std::make_shared<AttackState>();
  attack->context = context;
  Ref<Archer> self(this);
  // Both timers end with the archer: each checks that it is still there.
  Scheduler::Get()
      .Delay(cycle * AttackPoint,
             [self, attack] {
               if (!self) return;
               // The flame goes out as the arrow leaves, so the fire appears to fly off with it;
               // the second timer lights it again.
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
  // Only the first repeat releases the target. The later ones reuse its context, so the whole
  // volley goes at one target, and index 0 has to run before the others.
  if (index == 0) {
    attack->targetContext = Context::Make(
        attack->context->src, hero_attack::ReleaseTarget(*this, attack->context), attack->context);
  }
  Ref<Archer> self(this);
  std::shared_ptr<HMProjectile> shot = hero_attack::Launch(
      *this, projectile.Get(), Vec3(1), attack->targetContext, projectilePoint->transform,
      hero_attack::TestsOf(*this).attackCondition,
      [self, attack](const MemberPtr& hit, const std::shared_ptr<HMProjectile>& arrow,
                     Collider& collider) { self->Hit(attack, hit, arrow, collider); },
      "shootFireSmall");
  // The launch may yield no shot or one without a projectile, and the flame is optional. When all
  // are there, the arrow's particle takes the size of the archer's own flame.
  if (shot && shot->projectile && arrowFlame) {
    if (Object* particle = shot->projectile->FindChild("Particle")) {
      particle->transform.SetLocalScale(arrowFlame->transform.LocalScale());
    }
  }
}

void Archer::Hit(const std::shared_ptr<AttackState>& attack, const MemberPtr& target,
                 const std::shared_ptr<HMProjectile>& shot, Collider& collider) {
  // The destination is the member actually struck, while the labels below come from the one aimed
  // at.
  ContextPtr hit = Context::Make(hm, target, attack->targetContext);
  const ArcherTier1& tier = ArcherData();
  // The first hit sets this up for the whole attack, before its damage is dealt and whether or not
  // it lands. Later arrows share the same duration object, so a tier change between hits does not
  // alter it.
  if (!attack->burnDuration) {
    attack->burnLabels = hero_attack::TempLabels(attack->targetContext->dest, Name("debuff"));
    attack->burnDuration = std::make_shared<DTime>();
    attack->burnDuration->seconds = tier.BurnDuration();
  }
  // The damage is read at impact, so a level gained while the arrow flies already counts.
  std::optional<float> landed = ::tamsel::Attack::Do(hit, Damage->Value(), Name("firePuff"),
                                                     Name("fireImpact"), shot, &collider);
  // An empty result means that the attack did not land, and then there is no burn. The test is for
  // a missing value, so a landed hit of 0 damage still burns.
  if (!landed) return;

  HMTemp::Options options;
  options.duration = attack->burnDuration;
  options.key = _burnKey;
  options.labels = attack->burnLabels;
  options.overrideCurrent = false;
  options.categories = BurnDebuffCategories(*this);
  options.conditionFunc = _burnCondition;
  Ref<Archer> self(this);
  Collider* colliderHit = &collider;
  HMTemp::CreateGameObject(
      hit, burnDebuff.Get(), options, false,
      [self, shot, colliderHit](const std::shared_ptr<HMTemp>&, const MemberPtr& burn,
                                Object& object) {
        if (!self) return;
        const ArcherTier1& data = self->ArcherData();
        // There may be an object without a burn member; its visuals are still prepared below. The
        // tick damage is written as a plain number, so a burn keeps the strength it had when it
        // was made, even if the archer levels up meanwhile.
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
