/*
 * Answers what a hero tier costs and requires by looking up the game controller's summon tables,
 * and follows the links to earlier tiers for sums over the chain. The rarity tier picks the row
 * and the upgrade tier the column, except for population, which depends on rarity alone.
 */
#include "game/units/hero_data.h"

#include "game/controller/tamsel_game_controller.h"
#include "platform/data/document_assets.h"

namespace tamsel {

template <>
const HeroData& AssetRef<HeroData>::Get() const {
  return DocumentAssets<HeroData>::Get(name);
}

// Ends at the tier without a previous one, so the links must not form a loop.
const HeroData& HeroData::FirstTier() const {
  const HeroData* tier = this;
  while (const HeroData* previous = tier->PrevTier()) tier = previous;
  return *tier;
}

// Starts with this tier's own cost: costs of 10, 20 and 40 give 70 when asked on the third tier.
float HeroData::SummonCostChain() const {
  float total = 0;
  for (const HeroData* tier = this; tier; tier = tier->PrevTier()) total += tier->SummonCost();
  return total;
}

int HeroData::SummonWaveNumber() const {
  return TamselGameController::NormalHeroSummonWaveNumber()[RarityTier()][UpgradeTier()];
}
int HeroData::SummonElementLevel() const {
  return TamselGameController::NormalHeroSummonElementLevel()[RarityTier()][UpgradeTier()];
}
float HeroData::SummonCost() const {
  return TamselGameController::NormalHeroSummonCost()[RarityTier()][UpgradeTier()];
}
float HeroData::SummonPopulationCost() const {
  return TamselGameController::NormalHeroSummonPopulationCost()[RarityTier()];
}
int HeroData::ItemLimit() const {
  return TamselGameController::NormalHeroItemLimit()[RarityTier()][UpgradeTier()];
}

void HeroData::Describe(Type<HeroData>& type) {
  type.Field("hero", &HeroData::hero)
      .Field("icon", &HeroData::icon)
      .Field("element", &HeroData::element)
      .Field("detailsUI", &HeroData::detailsUI)
      .Field("nextTier", &HeroData::nextTier)
      .Field("prevTier", &HeroData::prevTier);
}

}  // namespace tamsel
