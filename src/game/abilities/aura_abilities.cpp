/*
 * Sets up a monster's aura and writes the weakening value on the heroes it reaches. Created
 * configures the aura, sphere and trigger found on the ability's own object, then subscribes to
 * the trigger; each firing runs Activate, which stores the subclass's MetaKey and MetaValue on the
 * hero. The subclasses' descriptions use the same constants as their meta values, so text and
 * effect agree.
 */
#include "game/abilities/aura_abilities.h"

#include <memory>

#include "framework/events/aura.h"
#include "framework/events/trigger.h"
#include "framework/hierarchy/hm_attached.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/conditions/game_conditions.h"
#include "platform/core/error.h"
#include "platform/data/type.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace tamsel {

void AuraAbility::Activate(const ContextPtr& context) {
  if (!context || !context->dest) return;
  MemberPtr hero = context->dest;
  // The destination may be an effect's member instead of the hero itself; the meta then goes to
  // the unit it is bound to, or stays on the member if it is bound to none.
  if (auto shown = std::dynamic_pointer_cast<HMAttached>(hero))
    if (MemberPtr bound = shown->Dest()->Value()) hero = bound;
  // Stored as a float, and meta reads don't convert, so a reader has to ask for exactly that type.
  OSetMeta::Do(hero, Name(MetaKey()), Any(MetaValue()));
}

void AuraAbility::Created() {
  Object& object = GetObject();
  auto* aura = object.GetComponent<EHMAura>();
  auto* sphere = object.GetComponent<SphereCollider>();
  auto* trigger = object.GetComponent<Trigger>();
  if (!aura || !sphere || !trigger)
    throw InvalidOperationError(Path() +
                                ": an aura ability needs an aura, a sphere collider and a trigger");
  aura->gameObject_Unsafe = effect;
  // The key names the kind of ability, not the monster, which is what lets several monsters share
  // one effect.
  aura->key_Unsafe = Name(NameKey());
  auto isHero = std::make_shared<DVMeta<bool>>();
  isHero->key = Name("isHero");
  aura->precondition_Unsafe = isHero;
  // Only while its monster lives (and has not got through): a corpse weakens nobody, and when the
  // last monster near a hero goes, so does the effect on it.
  auto alive = std::make_shared<_DVIsInteractive>();
  alive->skipImmunityCheck = true;
  aura->condition_Propunsafe = alive;
  sphere->isTrigger = true;
  // The radius is in local units, so the scale is divided out: at scale 2 it is 10, which covers
  // 20 units in the world. A zero or negative scale counts as 1.
  const float scale = object.transform.LossyScale().x;
  sphere->radius = Distance / (scale > 0 ? scale : 1.0f);
  trigger->SetEventNew(Ref<Event>(aura));
  // The callback goes through a Ref, so a firing after the ability is gone does nothing.
  Ref<AuraAbility> self(this);
  _onTrigger = trigger->onTrigger.Add([self](const ContextPtr& context) {
    if (AuraAbility* ability = self.Get()) ability->Activate(context);
  });
}

void AuraAbility::Destroyed() { _onTrigger.Dispose(); }

void AuraAbility::Describe(tamsel::Type<AuraAbility>& type) {
  type.Base<MonsterAbility>()
      .Field("effect", &AuraAbility::effect)
      .Method("Activate", &AuraAbility::Activate);
}

std::string MonsterAbilityDraining::Description() const {
  return Line("effect_manaRegeneration%_monsterAura", ManaRegenerationPercentage, DrainRange);
}
void MonsterAbilityDraining::Describe(tamsel::Type<MonsterAbilityDraining>& type) {
  type.Base<AuraAbility>();
}

std::string MonsterAbilityFrigid::Description() const {
  return Line("effect_physCDRate*_monsterAura", PhysicalCooldownRateMultiplier, Distance);
}
void MonsterAbilityFrigid::Describe(tamsel::Type<MonsterAbilityFrigid>& type) {
  type.Base<AuraAbility>();
}

std::string MonsterAbilityUnlucky::Description() const {
  return Line("effect_triggerFreq*_monsterAura", TriggerFrequencyMultiplier, Distance);
}
void MonsterAbilityUnlucky::Describe(tamsel::Type<MonsterAbilityUnlucky>& type) {
  type.Base<AuraAbility>();
}

}  // namespace tamsel
