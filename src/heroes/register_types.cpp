#include "heroes/register_types.h"

#include "heroes/archer/archer.h"
#include "heroes/archer/archer_tiers.h"
#include "heroes/pyromancer/pyromancer.h"
#include "heroes/pyromancer/pyromancer_tiers.h"
#include "platform/data/type.h"

namespace tamsel::heroes {

void RegisterTypes() {
  RegisterType<ArcherTier1>();
  RegisterType<ArcherTier2>();
  RegisterType<ArcherTier3>();
  RegisterType<ArcherTier4>();
  RegisterType<ArcherTier5>();
  RegisterType<Archer>();
  RegisterType<PyromancerTier1>();
  RegisterType<PyromancerTier2>();
  RegisterType<PyromancerTier3>();
  RegisterType<PyromancerTier4>();
  RegisterType<Pyromancer>();
}

}  // namespace tamsel::heroes
