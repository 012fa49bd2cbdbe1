/*
 * Heals a monster by a repeating timer that starts at the ability's first frame. Each tick finds
 * the monster again, stops the timer if it is gone or dead, and otherwise adds a share of its
 * greatest life. The derived classes supply only the interval, the share and the text.
 */
#include "game/abilities/regeneration_abilities.h"

#include "framework/hierarchy/context.h"
#include "framework/outcomes/change_resource.h"
#include "framework/values/meta_reader.h"
#include "game/monsters/monster.h"
#include "game/units/hero_monster.h"
#include "platform/data/type.h"
#include "platform/scene/schedule.h"

namespace tamsel {
namespace {}  // namespace

void RegeneratingAbility::FirstFrame() {
  // The callback holds a Ref and tests it at each run, so a tick that comes after the ability is
  // gone does nothing.
  Ref<RegeneratingAbility> self(this);
  _ticks = Scheduler::Get().Interval(TickInterval(), [self] {
    if (RegeneratingAbility* ability = self.Get()) ability->Tick();
  });
}

void RegeneratingAbility::Destroyed() { _ticks.Dispose(); }

void RegeneratingAbility::Tick() {
  const MemberPtr member = MonsterHM();
  Monster* monster = Monster::Of(member);
  if (!monster || monster->dead) {
    _ticks.Dispose();
    return;
  }
  // Read anew at each tick, so a change in greatest life alters the next heal. At 200 life and a
  // share of 0.01 a tick gives 2.
  const float max =
      DVMeta<float>::GetOrDefault(member, OChangeResource::MaxKey(HeroMonster::Life), false);
  // The monster heals itself: no hero's modifiers take part.
  OChangeResource::Do(Context::Make(member, member), HeroMonster::Life, max * MaxLifePerTick(), 1,
                      true);
}

void RegeneratingAbility::Describe(tamsel::Type<RegeneratingAbility>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilityRegenerator::Description() const {
  return Lines({Line("effect_regenerateMaxLife", RegenPercentageMaxLifePerSecond),
                Line("effect_maxLife*", MaxLifeMultiplier)});
}
void MonsterAbilityRegenerator::Describe(tamsel::Type<MonsterAbilityRegenerator>& type) {
  type.Base<RegeneratingAbility>();
}

std::string MonsterAbilityReviving::Description() const {
  return Lines({Line("effect_regenerateMaxLife", RegenPercentageMaxLifePerSecond),
                Line("effect_maxLife*", MaxLifeMultiplier)});
}
void MonsterAbilityReviving::Describe(tamsel::Type<MonsterAbilityReviving>& type) {
  type.Base<RegeneratingAbility>();
}

}  // namespace tamsel
