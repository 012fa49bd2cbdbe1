/*
 * Adds the consuming flames description and the damage per kill below the common rows, using the
 * tier's own constants even for a placed hero.
 */
#include "heroes/fire_elemental/fire_elemental_details.h"

#include <string>

namespace tamsel {

void FireFireElementalDetails::PrepareOwn(const FireElementalTier1& tier, FireElemental* hero,
                                          const DetailRows& rows) {
  // The description stays plain; only the share it names is bold for a hero.
  std::string share = CF::Do("value%", tier.ConsumingFlamesPermanentPercentage());
  // Written directly because rows.Show would make the whole sentence bold; the test does what Show
  // does for a label the template leaves unset.
  if (consumingFlamesDescr) {
    consumingFlamesDescr->text =
        CF::Do("effectDescription_consumingFlames", hero ? TU::Bold(share) : share);
  }
  rows.Show(consumingFlamesDamage, "value_i", tier.ConsumingFlamesDamagePerKill());
}

// DescribeCommonRows also registers the base, so it goes first.
void FireFireElementalDetails::Describe(Type<FireFireElementalDetails>& type) {
  DescribeCommonRows(type);
  type.Field("consumingFlamesDescr", &FireFireElementalDetails::consumingFlamesDescr)
      .Field("consumingFlamesDamage", &FireFireElementalDetails::consumingFlamesDamage);
}

}  // namespace tamsel
