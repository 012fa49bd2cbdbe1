#include "heroes/register_types.h"

#include "heroes/archer/archer.h"
#include "heroes/archer/archer_tiers.h"
#include "heroes/cultist/cultist.h"
#include "heroes/cultist/cultist_tiers.h"
#include "heroes/fire_elemental/fire_elemental.h"
#include "heroes/fire_elemental/fire_elemental_tiers.h"
#include "heroes/fire_elemental/hero_ability_consuming_flames.h"
#include "platform/data/type.h"

namespace tamsel::heroes {

void RegisterTypes() {
  RegisterType<ArcherTier1>();
  RegisterType<ArcherTier2>();
  RegisterType<ArcherTier3>();
  RegisterType<ArcherTier4>();
  RegisterType<ArcherTier5>();
  RegisterType<Archer>();
  RegisterType<CultistTier1>();
  RegisterType<CultistTier2>();
  RegisterType<CultistTier3>();
  RegisterType<CultistTier4>();
  RegisterType<CultistTier5>();
  RegisterType<Cultist>();
  RegisterType<FireElementalTier1>();
  RegisterType<FireElementalTier2>();
  RegisterType<FireElementalTier3>();
  RegisterType<FireElementalTier4>();
  RegisterType<FireElemental>();
  RegisterType<HeroAbilityConsumingFlames>();
}

}  // namespace tamsel::heroes
