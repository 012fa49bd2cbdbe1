/*
 * Fills the Archer panel's two burn rows, reading the tick damage from the live hero when there is
 * one and from the tier's own values otherwise.
 */
#include "heroes/archer/archer_details.h"

namespace tamsel {

void FireArcherDetails::PrepareOwn(const ArcherTier1& tier, Archer* hero, const DetailRows& rows) {
  const ContextPtr& context = rows.Context();
  const float interval = tier.BurnTickInterval();
  rows.Show(burnDuration, "value_seconds", Calc::TempDuration(tier.BurnDuration(), context));
  if (hero) {
    float tick = rows.Read(hero->BurnTickDamage, "burn");
    rows.Show(burnDps, "value_0dp_i", Calc::DamageOverTime(tick, Life(), context) / interval);
  } else {
    // At the first tier, -18 over 3 s makes -3 per 0.5 s tick, so the row gets -6 a second and
    // -0.6 more per level.
    rows.Show(burnDps, "value_0dp_i+lvl", tier.BurnTickDamageBase() / interval,
              tier.BurnTickDamagePerLevel() / interval);
  }
}

void FireArcherDetails::Describe(Type<FireArcherDetails>& type) {
  DescribeCommonRows(type);
  type.Field("burnDuration", &FireArcherDetails::burnDuration)
      .Field("burnDps", &FireArcherDetails::burnDps);
}

}  // namespace tamsel
