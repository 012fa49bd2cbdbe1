#include "heroes/berserker/berserker_tiers.h"

#include "platform/core/error.h"

namespace tamsel {

CategorySetPtr BerserkerTier1::Categories() const {
  return std::make_shared<CategorySet>(CategorySet{Name("physical"), Name("fire")});
}

template <class Tier>
const Tier& BerserkerTier1::Prev() const {
  const HeroData* previous = PrevTier();
  const auto* tier = dynamic_cast<const Tier*>(previous);
  if (!tier) {
    throw InvalidOperationError("hero \"" + assetName.Str() + "\": its previous tier " +
                                (previous ? "\"" + previous->assetName.Str() + "\"" : "(none)") +
                                " is not of the class of the tier before it");
  }
  return *tier;
}

namespace {
constexpr float kChanceStep = 0.0125f;
}

// Each row: the rule that turns the tier before into this one.
float BerserkerTier2::AttackDamageBase() const {
  return Prev<BerserkerTier1>().AttackDamageBase() * 2;
}
float BerserkerTier2::AttackDamagePerLevel() const {
  return Prev<BerserkerTier1>().AttackDamagePerLevel() * 2;
}
float BerserkerTier2::BerserkChance() const {
  return Prev<BerserkerTier1>().BerserkChance() + kChanceStep;
}

float BerserkerTier3::AttackDamageBase() const {
  return Prev<BerserkerTier2>().AttackDamageBase() * 1.75f;
}
float BerserkerTier3::AttackDamagePerLevel() const {
  return Prev<BerserkerTier2>().AttackDamagePerLevel() * 1.75f;
}
float BerserkerTier3::BerserkChance() const {
  return Prev<BerserkerTier2>().BerserkChance() + kChanceStep;
}

float BerserkerTier4::AttackCooldown() const {
  return Prev<BerserkerTier3>().AttackCooldown() - 0.1f;
}
float BerserkerTier4::AttackDamageBase() const {
  return Prev<BerserkerTier3>().AttackDamageBase() * 1.5f;
}
float BerserkerTier4::AttackDamagePerLevel() const {
  return Prev<BerserkerTier3>().AttackDamagePerLevel() * 1.5f;
}
float BerserkerTier4::BerserkChance() const {
  return Prev<BerserkerTier3>().BerserkChance() + kChanceStep;
}
float BerserkerTier4::BerserkDuration() const {
  return Prev<BerserkerTier3>().BerserkDuration() + 1;
}

float BerserkerTier5::AttackCooldown() const {
  return Prev<BerserkerTier4>().AttackCooldown() - 0.1f;
}
float BerserkerTier5::AttackDamageBase() const {
  return Prev<BerserkerTier4>().AttackDamageBase() * 1.5f;
}
float BerserkerTier5::AttackDamagePerLevel() const {
  return Prev<BerserkerTier4>().AttackDamagePerLevel() * 1.5f;
}
float BerserkerTier5::BerserkChance() const {
  return Prev<BerserkerTier4>().BerserkChance() + kChanceStep;
}
float BerserkerTier5::BerserkDuration() const { return Prev<BerserkerTier4>().BerserkDuration(); }

void BerserkerTier1::Describe(Type<BerserkerTier1>& type) { type.Base<HeroData>(); }
void BerserkerTier2::Describe(Type<BerserkerTier2>& type) { type.Base<BerserkerTier1>(); }
void BerserkerTier3::Describe(Type<BerserkerTier3>& type) { type.Base<BerserkerTier1>(); }
void BerserkerTier4::Describe(Type<BerserkerTier4>& type) { type.Base<BerserkerTier1>(); }
void BerserkerTier5::Describe(Type<BerserkerTier5>& type) { type.Base<BerserkerTier1>(); }

}  // namespace tamsel
