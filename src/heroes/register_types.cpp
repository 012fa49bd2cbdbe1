#include "heroes/register_types.h"

#include "heroes/archer/archer.h"
#include "heroes/archer/archer_tiers.h"
#include "platform/data/type.h"

namespace tamsel::heroes {

void RegisterTypes() {
  RegisterType<ArcherTier1>();
  RegisterType<ArcherTier2>();
  RegisterType<ArcherTier3>();
  RegisterType<ArcherTier4>();
  RegisterType<ArcherTier5>();
  RegisterType<Archer>();
}

}  // namespace tamsel::heroes
