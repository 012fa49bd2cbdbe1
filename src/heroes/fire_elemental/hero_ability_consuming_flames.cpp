/*
 * Listens for the hero's kills and adds each one's damage to a permanent and a temporary total on
 * the hero's member, where FireElemental picks up the change. FirstFrame finds the member and the
 * hero base, then subscribes; after that Enabled and Disabled switch the subscription on and off.
 * Each kill can also send a flame from the dead monster to the hero, but the damage is banked
 * before the flame exists and does not depend on its arrival.
 */
#include "heroes/fire_elemental/hero_ability_consuming_flames.h"

#include "framework/hierarchy/hm_behaviour.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_extensions.h"
#include "game/units/hero_base.h"
#include "game/units/hero_monster.h"
#include "platform/core/error.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"

namespace tamsel {
namespace {

const Name kHasPermanent("hasPermanentConsumingFlames");
/// Seconds: longer than any flight from a monster in reach to the hero.
constexpr float kFlightLimit = 2.5f;

void AddToMeta(const MemberPtr& hm, Name key, float amount) {
  OSetMeta::Do(hm, key, Any(DVMeta<float>::GetOrDefault(hm, key, false) + amount));
}

}  // namespace

void HeroAbilityConsumingFlames::FirstFrame() {
  auto* host = GetObject().GetComponentInParent<HMBehaviour>();
  if (!host) throw InvalidOperationError(Path() + ": consuming flames need a member above them");
  // The member is read on the next line, so it is set up first in case the host has not done so
  // yet.
  host->SetUpMember();
  _thisHM = host->hm_Unsafe;
  _heroHM = TamselExtensions::GetHeroHM(_thisHM);
  if (!_heroHM) throw InvalidOperationError(Path() + ": consuming flames belong to no hero");
  _heroBase = Ref<HeroBase>(_heroHM->GameObject().GetComponent<HeroBase>());
  if (!_heroBase) throw InvalidOperationError(Path() + ": the hero has no hero base");
  _started = true;
  Subscribe();
}

// Before FirstFrame the hero base is unknown, so FirstFrame makes the first subscription itself
// and this covers later enabling.
void HeroAbilityConsumingFlames::Enabled() {
  if (_started) Subscribe();
}

// Assigning an empty Disposable gives up the held subscription, so kills made while disabled bank
// nothing.
void HeroAbilityConsumingFlames::Disabled() { _kills = Disposable(); }

void HeroAbilityConsumingFlames::Subscribe() {
  if (!_heroBase) return;
  Ref<HeroAbilityConsumingFlames> self(this);
  _kills = _heroBase->onKill.Add([self](const ContextPtr& context, Monster* monster) {
    if (self) self->Consume(context, monster);
  });
}

void HeroAbilityConsumingFlames::Consume(const ContextPtr& context, Monster*) {
  if (!_heroHM) return;
  // The flag is kept on the hero's member and not in this component, so another component on the
  // same member does not create the buff again.
  if (!DVMeta<bool>::GetOrDefault(_heroHM, kHasPermanent, false)) {
    OSetMeta::Do(_heroHM, kHasPermanent, Any(true));
    if (!permanentBuff.Empty()) Instantiate(permanentBuff.Get(), &_heroHM->GameObject());
  }
  // The two shares add up to DamagePerKill: -6 with a share of 0.5 gives -3 and -3. These are two
  // separate writes, so a listener to both totals runs twice per kill.
  AddToMeta(_heroHM, PermanentDamage, DamagePerKill * PermanentPercentage);
  AddToMeta(_heroHM, TemporaryDamage, DamagePerKill * (1 - PermanentPercentage));

  const MemberPtr& monster = context ? context->dest : nullptr;
  // The kill already counts at this point; without a monster member or a projectile template only
  // the flame is left out.
  if (!monster || consumeProjectile.Empty()) return;
  std::shared_ptr<HMProjectile> flame =
      HMProjectile::Create(consumeProjectile.Get(), Context::Make(monster, _heroHM, context),
                           monster->GameObject().transform,
                           HeroMonster::GetRandomColliderFunc(_heroHM), nullptr, nullptr);
  // A flame that misses the hero would otherwise fly on, holding the dead monster's member.
  if (flame && flame->projectile) {
    // The timer captures a reference to the object and not the shared flame, and tests it when it
    // fires, since the flame may be gone well before then.
    Ref<Object> object = flame->projectile;
    Scheduler::Get()
        .Delay(kFlightLimit,
               [object] {
                 if (object) object->Destroy();
               })
        .Detach();
  }
}

void HeroAbilityConsumingFlames::Describe(Type<HeroAbilityConsumingFlames>& type) {
  type.Field("consumeProjectile", &HeroAbilityConsumingFlames::consumeProjectile)
      .Field("permanentBuff", &HeroAbilityConsumingFlames::permanentBuff);
}

}  // namespace tamsel
