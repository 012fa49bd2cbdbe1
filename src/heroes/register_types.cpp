/*
 * Registers the hero types with the platform's type system, after first requiring the particle
 * effects they play by name. The list is written out by hand: tiers, then the hero that reads
 * them, type by type, with the detail panels at the end.
 */
#include "heroes/register_types.h"

#include "game/controller/particle_table.h"
#include "heroes/archer/archer.h"
#include "heroes/archer/archer_details.h"
#include "heroes/archer/archer_tiers.h"
#include "heroes/berserker/berserker.h"
#include "heroes/berserker/berserker_details.h"
#include "heroes/berserker/berserker_tiers.h"
#include "heroes/blacksmith/blacksmith.h"
#include "heroes/blacksmith/blacksmith_details.h"
#include "heroes/blacksmith/blacksmith_tiers.h"
#include "heroes/cultist/cultist.h"
#include "heroes/cultist/cultist_details.h"
#include "heroes/cultist/cultist_tiers.h"
#include "heroes/fire_elemental/fire_elemental.h"
#include "heroes/fire_elemental/fire_elemental_details.h"
#include "heroes/fire_elemental/fire_elemental_tiers.h"
#include "heroes/fire_elemental/hero_ability_consuming_flames.h"
#include "heroes/gladiator/gladiator.h"
#include "heroes/gladiator/gladiator_details.h"
#include "heroes/gladiator/gladiator_tiers.h"
#include "heroes/pyromancer/pyromancer.h"
#include "heroes/pyromancer/pyromancer_details.h"
#include "heroes/pyromancer/pyromancer_tiers.h"
#include "platform/data/type.h"

namespace tamsel::heroes {

// A new tier, hero or panel has to be added here explicitly, since nothing in this function
// discovers classes. An effect that a hero newly plays by name belongs in the required set as
// well.
void RegisterTypes() {
  // The effects the hero types play by name: hits, the fireball's blast and the burning arrow.
  ParticleTable::Require({Name("firePuff"), Name("fireExplosion"), Name("fireWithLightTrail")});
  RegisterType<ArcherTier1>();
  RegisterType<ArcherTier2>();
  RegisterType<ArcherTier3>();
  RegisterType<ArcherTier4>();
  RegisterType<ArcherTier5>();
  RegisterType<Archer>();
  // The first tier precedes the later ones, whose Describe functions name it as their base.
  RegisterType<GladiatorTier1>();
  RegisterType<GladiatorTier2>();
  RegisterType<GladiatorTier3>();
  RegisterType<GladiatorTier4>();
  RegisterType<GladiatorTier5>();
  RegisterType<Gladiator>();
  RegisterType<BerserkerTier1>();
  RegisterType<BerserkerTier2>();
  RegisterType<BerserkerTier3>();
  RegisterType<BerserkerTier4>();
  RegisterType<BerserkerTier5>();
  RegisterType<Berserker>();
  // Four tiers, not five: the pyromancer's chain ends at PyromancerTier4, and the fire elemental's
  // list below is as long.
  RegisterType<PyromancerTier1>();
  RegisterType<PyromancerTier2>();
  RegisterType<PyromancerTier3>();
  RegisterType<PyromancerTier4>();
  RegisterType<Pyromancer>();
  RegisterType<BlacksmithTier1>();
  RegisterType<BlacksmithTier2>();
  RegisterType<BlacksmithTier3>();
  RegisterType<BlacksmithTier4>();
  RegisterType<BlacksmithTier5>();
  RegisterType<Blacksmith>();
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
  // A component rather than a hero or a tier, listed beside the fire elemental that sets its
  // damage values.
  RegisterType<HeroAbilityConsumingFlames>();
  // The panels come after all the heroes; the gladiator's and the pyromancer's are templates over
  // a tier and a hero class registered above.
  RegisterType<FireArcherDetails>();
  RegisterType<FireBerserkerDetails>();
  RegisterType<FireBlacksmithDetails>();
  RegisterType<FireCultistDetails>();
  RegisterType<FireFireElementalDetails>();
  RegisterType<FireGladiatorDetails>();
  RegisterType<FirePyromancerDetails>();
}

}  // namespace tamsel::heroes
