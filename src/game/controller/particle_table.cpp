/*
 * Collects required effect names in one shared list, which the table's reader checks.
 */
#include "game/controller/particle_table.h"

#include <algorithm>

namespace tamsel {
namespace {

std::vector<Name>& Names() {
  static std::vector<Name> names;
  return names;
}

}  // namespace

void ParticleTable::Require(std::initializer_list<Name> names) {
  for (Name name : names) {
    // Repeated names are dropped, keeping the first position.
    if (std::find(Names().begin(), Names().end(), name) == Names().end()) Names().push_back(name);
  }
}

const std::vector<Name>& ParticleTable::Required() { return Names(); }

}  // namespace tamsel
