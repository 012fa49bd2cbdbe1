#include "heroes/pyromancer/pyromancer_details.h"

namespace tamsel {

void FirePyromancerDetails::PrepareOwn(const PyromancerTier1& tier, Pyromancer* hero,
                                       const DetailRows& rows) {
  rows.Show(attackAoE, "value_metres_radius",
            Calc::Distance(tier.AttackAoERadius(), rows.Context()));
  // Fervor has no base: the catalogue shows its growth alone, a hero what its level gives.
  if (hero) {
    rows.Show(fervorSpeed, "value%", rows.Read(hero->FervorCooldownRate, "fervor"));
  } else {
    rows.Show(fervorSpeed, "value%_onlyLvl", tier.FervorCooldownRatePerLevel());
  }
}

void FirePyromancerDetails::Describe(Type<FirePyromancerDetails>& type) {
  DescribeCommonRows(type);
  type.Field("attackAoE", &FirePyromancerDetails::attackAoE)
      .Field("fervorSpeed", &FirePyromancerDetails::fervorSpeed);
}

}  // namespace tamsel
