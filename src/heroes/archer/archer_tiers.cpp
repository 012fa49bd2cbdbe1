/*
 * Computes the Archer's later tiers as a chain: an override reads the same stat from the tier
 * before and scales or shifts it, so changing an early number also moves the tiers built on it.
 * Each later class derives from the first tier, not from its predecessor. A stat without an
 * override therefore falls back to the first tier's rule, worked out on the object's own values.
 */
#include "heroes/archer/archer_tiers.h"

#include <typeinfo>

#include "platform/core/error.h"

namespace tamsel {

CategorySetPtr ArcherTier1::Categories() const {
  return std::make_shared<CategorySet>(CategorySet{Name("physical"), Name("fire")});
}

// Each row: the rule that turns the tier before into this one.
float ArcherTier2::AttackDamageBase() const {
  float prev = PrevTierAs<ArcherTier1>().AttackDamageBase();
  return prev + prev;
}
float ArcherTier2::AttackDamagePerLevel() const {
  float prev = PrevTierAs<ArcherTier1>().AttackDamagePerLevel();
  return prev + prev;
}
// The totals run -18, -36, -108, -432 and -1728 from the first tier to the fifth.
float ArcherTier2::BurnTotalDamage() const {
  float prev = PrevTierAs<ArcherTier1>().BurnTotalDamage();
  return prev + prev;
}

float ArcherTier3::AttackDamageBase() const {
  return PrevTierAs<ArcherTier2>().AttackDamageBase() * 1.75f;
}
float ArcherTier3::AttackDamagePerLevel() const {
  return PrevTierAs<ArcherTier2>().AttackDamagePerLevel() * 1.75f;
}
float ArcherTier3::BurnTotalDamage() const {
  return PrevTierAs<ArcherTier2>().BurnTotalDamage() * 3;
}

float ArcherTier4::AttackCooldown() const {
  return PrevTierAs<ArcherTier3>().AttackCooldown() - 0.1f;
}
float ArcherTier4::AttackDamageBase() const {
  return PrevTierAs<ArcherTier3>().AttackDamageBase() * 1.5f;
}
float ArcherTier4::AttackDamagePerLevel() const {
  return PrevTierAs<ArcherTier3>().AttackDamagePerLevel() * 1.5f;
}
float ArcherTier4::BurnTotalDamage() const {
  return PrevTierAs<ArcherTier3>().BurnTotalDamage() * 4;
}
// The longer burn spreads its total over more ticks: -432 over 4 s is -54 a tick, where 3 s would
// give -72.
float ArcherTier4::BurnDuration() const { return PrevTierAs<ArcherTier3>().BurnDuration() + 1; }

float ArcherTier5::AttackCooldown() const {
  return PrevTierAs<ArcherTier4>().AttackCooldown() - 0.1f;
}
float ArcherTier5::AttackDamageBase() const {
  return PrevTierAs<ArcherTier4>().AttackDamageBase() * 1.5f;
}
float ArcherTier5::AttackDamagePerLevel() const {
  return PrevTierAs<ArcherTier4>().AttackDamagePerLevel() * 1.5f;
}
float ArcherTier5::BurnTotalDamage() const {
  return PrevTierAs<ArcherTier4>().BurnTotalDamage() * 4;
}
float ArcherTier5::BurnDuration() const { return PrevTierAs<ArcherTier4>().BurnDuration() + 1; }
// The fourth tier's growth is a tenth of its -54 tick, so this gives -21.6; a tenth of this tier's
// own -172.8 tick would be -17.28.
float ArcherTier5::BurnTickDamagePerLevel() const {
  return PrevTierAs<ArcherTier4>().BurnTickDamagePerLevel() * 4;
}

void ArcherTier1::Describe(Type<ArcherTier1>& type) { type.Base<HeroData>(); }
// The base named here is the C++ base class, even for tiers whose numbers come from a later one.
void ArcherTier2::Describe(Type<ArcherTier2>& type) { type.Base<ArcherTier1>(); }
void ArcherTier3::Describe(Type<ArcherTier3>& type) { type.Base<ArcherTier1>(); }
void ArcherTier4::Describe(Type<ArcherTier4>& type) { type.Base<ArcherTier1>(); }
void ArcherTier5::Describe(Type<ArcherTier5>& type) { type.Base<ArcherTier1>(); }

}  // namespace tamsel
