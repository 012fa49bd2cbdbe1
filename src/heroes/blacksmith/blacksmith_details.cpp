/*
 * Fills the forge rows of the blacksmith's panel: three tier stats go through Calc with the rows'
 * context, while the damage bonus is read live from the hero when there is one.
 */
#include "heroes/blacksmith/blacksmith_details.h"

namespace tamsel {

void FireBlacksmithDetails::PrepareOwn(const BlacksmithTier1& tier, Blacksmith* hero,
                                       const DetailRows& rows) {
  const ContextPtr& context = rows.Context();
  rows.Show(forgeRange, "value_metres", Calc::Distance(tier.ForgeRange(), context));
  rows.Show(forgeDuration, "value_seconds", Calc::TempDuration(tier.ForgeDuration(), context));
  rows.Show(forgeCooldown, "value_seconds", Calc::Cooldown(tier.ForgeCooldown(), context));
  if (hero) {
    rows.Show(forgeBonusDamage, "value_0dp_i", rows.Read(hero->ForgeBonusDamage, "forge bonus"));
  } else {
    // With no hero there is no finished bonus to read, so the tier's base and per-level amounts
    // are shown together.
    rows.Show(forgeBonusDamage, "value_0dp_i+lvl", tier.ForgeDamageBonusBase(),
              tier.ForgeDamageBonusPerLevel());
  }
}

void FireBlacksmithDetails::Describe(Type<FireBlacksmithDetails>& type) {
  DescribeCommonRows(type);
  type.Field("forgeRange", &FireBlacksmithDetails::forgeRange)
      .Field("forgeDuration", &FireBlacksmithDetails::forgeDuration)
      .Field("forgeCooldown", &FireBlacksmithDetails::forgeCooldown)
      .Field("forgeBonusDamage", &FireBlacksmithDetails::forgeBonusDamage);
}

}  // namespace tamsel
