/*
 * Registers the hierarchy's classes and two enums by type, in one call that takes no input and
 * keeps no state of its own.
 */
#include "framework/register_types.h"

#include "framework/hierarchy/hm_projectile.h"
#include "framework/hierarchy/hm_temp.h"

#include "framework/hierarchy/disposable_iv.h"
#include "framework/hierarchy/duration.h"
#include "framework/hierarchy/hm_attached.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/hierarchy/hm_commons.h"
#include "framework/hierarchy/hm_temp.h"
#include "platform/data/type.h"

namespace tamsel::framework {

void RegisterHierarchyTypes() {
  RegisterType<HMBehaviour>();
  RegisterType<NonHM>();
  RegisterType<HierarchyMember>();
  RegisterType<HMAttached>();
  RegisterType<HMReattachable>();
  RegisterType<HMInvocation>();
  RegisterType<HMTemp>();
  RegisterType<HMProjectile>();
  RegisterType<HMTempOutcomes>();
  RegisterType<DTime>();
  RegisterType<DisposableIV>();
  // The names are spelled out apart from the C++ ones, so renaming an enumerator leaves its
  // registered name alone, and a new enumerator has no name here until it is added to the list.
  RegisterEnum<Duration::IVType>("Duration.IVType", {{"None", Duration::IVType::None},
                                                     {"Cooldown", Duration::IVType::Cooldown},
                                                     {"Temp", Duration::IVType::Temp}});
  // The registered name differs from the C++ type's: "HeroMonster.Type" stands for
  // HeroMonsterType.
  RegisterEnum<HeroMonsterType>("HeroMonster.Type", {{"Both", HeroMonsterType::Both},
                                                     {"Hero", HeroMonsterType::Hero},
                                                     {"Monster", HeroMonsterType::Monster}});
}

}  // namespace tamsel::framework
