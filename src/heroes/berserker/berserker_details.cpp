/*
 * Fills the Berserker panel's own rows. Chance and duration are tier values put through the Calc
 * formulas with the panel's context, whether or not there is a live hero. The two buff bonuses
 * depend on the level, so they are read from the hero when it exists and shown as a base with its
 * growth per level otherwise.
 */
#include "heroes/berserker/berserker_details.h"

namespace tamsel {

void FireBerserkerDetails::PrepareOwn(const BerserkerTier1& tier, Berserker* hero,
                                      const DetailRows& rows) {
  const ContextPtr& context = rows.Context();
  rows.Show(berserkChance, "value%", Calc::TriggerChance(tier.BerserkChance(), context));
  rows.Show(berserkDuration, "value_seconds", Calc::TempDuration(tier.BerserkDuration(), context));
  // The hero's own bonuses already hold its level; they go through no formula.
  if (hero) {
    rows.Show(berserkCooldownRate, "value%", rows.Read(hero->BerserkCooldownRate, "cooldown rate"));
    rows.Show(berserkCriticalChance, "value%",
              rows.Read(hero->BerserkCriticalChance, "critical chance"));
  } else {
    // Both numbers go into one row: 0.76 and 0.01 per level, which no later tier overrides.
    rows.Show(berserkCooldownRate, "+value%_+lvl", tier.BerserkCooldownRateBase(),
              tier.BerserkCooldownRatePerLevel());
    rows.Show(berserkCriticalChance, "+value%_+lvl", tier.BerserkCriticalChanceBase(),
              tier.BerserkCriticalChancePerLevel());
  }
}

void FireBerserkerDetails::Describe(Type<FireBerserkerDetails>& type) {
  DescribeCommonRows(type);
  type.Field("berserkChance", &FireBerserkerDetails::berserkChance)
      .Field("berserkDuration", &FireBerserkerDetails::berserkDuration)
      .Field("berserkCooldownRate", &FireBerserkerDetails::berserkCooldownRate)
      .Field("berserkCriticalChance", &FireBerserkerDetails::berserkCriticalChance);
}

}  // namespace tamsel
