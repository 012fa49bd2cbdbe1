// The summon transaction of a placement: a new hero base on the grid point, or a new tier on the
// base of the hero it replaces, then the Patron pays.

#include <cmath>

#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/offers/available_hero_controller.h"
#include "game/patron/patron.h"
#include "game/units/hero.h"
#include "interface/placement/available_hero_button.h"
#include "interface/placement/hero_placement_circle.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"

namespace tamsel {

namespace {
const Name kBeingReplaced("beingReplaced");
}  // namespace

void HeroPlacementCircle::SummonHero() {
  if (_ended) return;
  if (!OfferStands()) {
    End();
    return;
  }
  ContextPtr context = Context::Make(nullptr, Patron::HM());
  const HeroData& offered = *availableHeroButton->HeroData();
  float cost = offered.SummonCost();
  float population = offered.SummonPopulationCost();
  float refund = 0;
  Object* base = nullptr;
  Ref<Hero> leaving = HeroHMToReplace
                          ? DVMeta<Ref<Hero>>::GetOrDefault(HeroHMToReplace, Hero::Self, false)
                          : nullptr;
  if (leaving) {
    OSetMeta::Do(HeroHMToReplace, kBeingReplaced, Any(true));
    for (const HeroData* tier = &leaving->Data(); tier; tier = tier->PrevTier()) {
      refund += tier->SummonCost();
    }
    population -= leaving->Data().SummonPopulationCost();
    leaving->GetObject().Destroy();
    refund *= TamselGameController::UpgradeGoldRatio();
    base = &HeroHMToReplace->GameObject();
  } else {
    Object* patron = Patron::Instance() ? &Patron::Instance()->GetObject() : nullptr;
    base = &Instantiate(TamselGameController::Get().heroBasePrefab.Get(), GridPosition,
                        Quat(1, 0, 0, 0), patron);
  }
  Instantiate(offered.Hero(), base);
  // The offer bar destroys the button as its entry goes; the list index is its sibling index.
  int index = availableHeroButton->GetObject().SiblingIndex();
  AvailableHeroController::AvailableHeroes().RemoveAt(static_cast<size_t>(index));
  if (std::abs(refund - cost) > Epsilon)
    OChangeResource::Do(context, Patron::Gold, refund - cost, 1);
  if (std::abs(population) > Epsilon)
    OChangeResource::Do(context, Patron::Population, population, 1);
  End();
}

}  // namespace tamsel
