#include "heroes/register_types.h"

#include "heroes/archer/archer.h"
#include "heroes/archer/archer_tiers.h"
#include "heroes/blacksmith/blacksmith.h"
#include "heroes/blacksmith/blacksmith_tiers.h"
#include "platform/data/type.h"

namespace tamsel::heroes {

void RegisterTypes() {
  RegisterType<ArcherTier1>();
  RegisterType<ArcherTier2>();
  RegisterType<ArcherTier3>();
  RegisterType<ArcherTier4>();
  RegisterType<ArcherTier5>();
  RegisterType<Archer>();
  RegisterType<BlacksmithTier1>();
  RegisterType<BlacksmithTier2>();
  RegisterType<BlacksmithTier3>();
  RegisterType<BlacksmithTier4>();
  RegisterType<BlacksmithTier5>();
  RegisterType<Blacksmith>();
}

}  // namespace tamsel::heroes
