#include "heroes/gladiator/gladiator_tiers.h"

#include "platform/core/error.h"

namespace tamsel {

CategorySetPtr GladiatorTier1::Categories() const {
  return std::make_shared<CategorySet>(CategorySet{Name("physical"), Name("fire")});
}

template <class Tier>
const Tier& GladiatorTier1::Prev() const {
  const HeroData* previous = PrevTier();
  const auto* tier = dynamic_cast<const Tier*>(previous);
  if (!tier) {
    throw InvalidOperationError("hero \"" + assetName.Str() + "\": its previous tier " +
                                (previous ? "\"" + previous->assetName.Str() + "\"" : "(none)") +
                                " is not of the class of the tier before it");
  }
  return *tier;
}

// Each row: the rule that turns the tier before into this one.
float GladiatorTier2::AttackDamageBase() const {
  float prev = Prev<GladiatorTier1>().AttackDamageBase();
  return prev + prev;
}
float GladiatorTier2::AttackDamagePerLevel() const {
  float prev = Prev<GladiatorTier1>().AttackDamagePerLevel();
  return prev + prev;
}

float GladiatorTier3::AttackDamageBase() const {
  return Prev<GladiatorTier2>().AttackDamageBase() * 1.75f;
}
float GladiatorTier3::AttackDamagePerLevel() const {
  return Prev<GladiatorTier2>().AttackDamagePerLevel() * 1.75f;
}

float GladiatorTier4::AttackCooldown() const {
  return Prev<GladiatorTier3>().AttackCooldown() - 0.1f;
}
float GladiatorTier4::AttackDamageBase() const {
  return Prev<GladiatorTier3>().AttackDamageBase() * 1.5f;
}
float GladiatorTier4::AttackDamagePerLevel() const {
  return Prev<GladiatorTier3>().AttackDamagePerLevel() * 1.5f;
}

float GladiatorTier5::AttackCooldown() const {
  return Prev<GladiatorTier4>().AttackCooldown() - 0.1f;
}
float GladiatorTier5::AttackRange() const { return Prev<GladiatorTier4>().AttackRange() + 3; }
float GladiatorTier5::AttackDamageBase() const {
  return Prev<GladiatorTier4>().AttackDamageBase() * 1.5f;
}
float GladiatorTier5::AttackDamagePerLevel() const {
  return Prev<GladiatorTier4>().AttackDamagePerLevel() * 1.5f;
}

void GladiatorTier1::Describe(Type<GladiatorTier1>& type) { type.Base<HeroData>(); }
void GladiatorTier2::Describe(Type<GladiatorTier2>& type) { type.Base<GladiatorTier1>(); }
void GladiatorTier3::Describe(Type<GladiatorTier3>& type) { type.Base<GladiatorTier1>(); }
void GladiatorTier4::Describe(Type<GladiatorTier4>& type) { type.Base<GladiatorTier1>(); }
void GladiatorTier5::Describe(Type<GladiatorTier5>& type) { type.Base<GladiatorTier1>(); }

}  // namespace tamsel
