/*
 * Silences heroes in two stages. The ability hooks its trigger to a cooldown shared by all
 * silencing monsters, and each activation creates a timed debuff for every labelled hero. The mark
 * component then sets a meta value on the hero above it when enabled and clears it when disabled,
 * so the silence lasts as long as the mark stays enabled.
 */
#include "game/abilities/silencing.h"

#include "framework/events/trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/scene_statics.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/targeting/hero_helper.h"
#include "platform/core/error.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

// Setting and clearing must use this same key, or a hero would stay silenced.
const Name kCannotCast("cannotActivate_spell");

}  // namespace

std::string MonsterAbilitySilencing::Description() const {
  return Line("effect_silence_heroGlobalPeriodic", Duration, Cooldown);
}

void MonsterAbilitySilencing::Created() {
  // A timer kept into the next run would carry its cooldown there, and its ticking with it.
  ResetAtSceneUnload(&_sharedCooldown, [] {
    // Both timers are dropped together because the check below tests only the cooldown; a cooldown
    // left behind would keep a new duration from being made.
    _sharedCooldown.reset();
    _sharedDuration.reset();
  });
  if (!_sharedCooldown) {
    _sharedCooldown = std::make_shared<DTime>();
    _sharedCooldown->seconds = Cooldown;
    _sharedCooldown->ivType = tamsel::Duration::IVType::Cooldown;
    _sharedDuration = std::make_shared<DTime>();
    _sharedDuration->seconds = Duration;
    _sharedDuration->ivType = tamsel::Duration::IVType::Temp;
  }
  Trigger* found = trigger.Get();
  if (!found) throw InvalidOperationError(Path() + ": a silencing ability needs its trigger");
  // Every trigger gets the same object, not a copy of its numbers; that is what makes the cooldown
  // common to all of them.
  found->SetCooldownNew(_sharedCooldown);
}

void MonsterAbilitySilencing::Activate(const ContextPtr& context) {
  const Template* shown = debuff.Empty() ? nullptr : &debuff.Get();
  if (!shown) throw InvalidOperationError(Path() + ": a silencing ability needs its debuff");
  // Stays null without a context or a source, and the condition is then built from null
  // categories.
  const CategorySetPtr categories = context && context->src ? context->src->categories : nullptr;
  for (const MemberPtr& hero : HierarchyMember::QueryLabel(TamselGameController::HeroLabel)) {
    HMTemp::Options options;
    options.duration = _sharedDuration;
    options.overrideCurrent = true;
    options.conditionFunc = HeroHelper::ConditionStandardReactive(categories);
    // The source is the MonsterGod member, not the monster that fired; the triggering context is
    // handed on as the third argument.
    HMTemp::CreateGameObject(Context::Make(TamselGameController::MonsterGod(), hero, context),
                             *shown, options);
  }
}

void MonsterAbilitySilencing::Describe(tamsel::Type<MonsterAbilitySilencing>& type) {
  type.Base<MonsterAbility>()
      .Field("trigger", &MonsterAbilitySilencing::trigger)
      .Field("debuff", &MonsterAbilitySilencing::debuff)
      .Method("Activate", &MonsterAbilitySilencing::Activate);
}

void SilenceMark::Enabled() {
  Object* parent = GetObject().Parent();
  // Kept so that Disabled clears the same hero that was marked, without looking up the parent
  // again.
  _hero = parent ? Extensions::GetHM(parent) : nullptr;
  if (_hero) OSetMeta::Do(_hero, kCannotCast, Any(true));
}

void SilenceMark::Disabled() {
  // An empty Any takes the mark away. A hero already destroyed is left untouched.
  if (_hero && !_hero->Destroyed()) OSetMeta::Do(_hero, kCannotCast, Any());
  _hero = nullptr;
}

void SilenceMark::Describe(tamsel::Type<SilenceMark>& type) { (void)type; }

}  // namespace tamsel
