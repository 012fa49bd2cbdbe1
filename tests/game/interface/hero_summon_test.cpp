// Confirming a placement, from the offer bar to the field: a new hero base on the grid or a new
// tier on a replaced hero's base, the offer leaving the list, and what the Patron pays.

#include "game/units/hero.h"
#include "placement_fixture.h"
#include "platform/particles/particle_system.h"

namespace tamsel::testing {
namespace {

class HeroSummonTest : public PlacementTest {
 protected:
  HeroSummonTest() {
    BuildPlacementRun(true);
    SetGold(1000);
  }
  float Population() { return DVResource::GetOrDefault(Patron::HM(), Name("population")); }
  std::vector<HeroBase*> Bases() { return scene().FindComponents<HeroBase>(); }
  /// Drags the first offer out, points at `ground` and presses confirm; gives the offered tier.
  const HeroData& Summon(const Vec3& ground) {
    AvailableHeroButton& offer = Listed(0);
    const HeroData& tier = *offer.HeroData();
    DragOut(offer, Vec2(640, 400));
    EXPECT_TRUE(Circle());
    GroundAt(ground);
    pointer.Click("Canvas/ConfirmCancelButtons/Confirm");
    Step();
    return tier;
  }
};

TEST_F(HeroSummonTest, ADragFromTheBarPlacesConfirmsPaysAndSummons) {
  ASSERT_EQ(ListedCount(), 3u);
  const HeroData& tier = Summon(Vec3(3.2f, 0, -1.4f));
  EXPECT_FALSE(Circle());
  EXPECT_EQ(UIController::State, UIController::Normal);
  EXPECT_EQ(MainCamera::Mode, MainCamera::PanMode::Grab);
  EXPECT_FALSE(pair->ActiveSelf());
  std::vector<HeroBase*> bases = Bases();
  ASSERT_EQ(bases.size(), 1u);
  Object& base = bases[0]->GetObject();
  EXPECT_EQ(base.Parent(), scene().Find("Game/Patron"));
  EXPECT_EQ(base.transform.Position(), Vec3(3, 0, -1.5f));
  Hero* hero = base.GetComponentInChildren<Hero>();
  ASSERT_TRUE(hero);
  EXPECT_EQ(&hero->Data(), &tier);
  EXPECT_FLOAT_EQ(Gold(), 1000 - tier.SummonCost());
  EXPECT_FLOAT_EQ(Population(), tier.SummonPopulationCost());
  EXPECT_EQ(AvailableHeroController::AvailableHeroes().Count(), 2u);
  EXPECT_EQ(ListedCount(), 2u);
}

TEST_F(HeroSummonTest, ReplacingAHeroRefundsItsChainByTheRatioAndChargesTheDifference) {
  const HeroData& first = Summon(Vec3(3, 0, 0));
  Ref<Hero> old = Bases()[0]->GetObject().GetComponentInChildren<Hero>();
  float gold = Gold(), population = Population();
  // Beside the placed hero, on the spot its base blocks: it is taken for replacement.
  AvailableHeroButton& offer = Listed(0);
  const HeroData& offered = *offer.HeroData();
  DragOut(offer, Vec2(640, 400));
  GroundAt(Vec3(4.2f, 0, 0.6f));
  ASSERT_TRUE(Circle()->HeroHMToReplace);
  EXPECT_EQ(Circle()->circle->GetComponent<ParticleSystem>()->startColor, Circle()->replaceColour);
  pointer.Click("Canvas/ConfirmCancelButtons/Confirm");
  Step();

  std::vector<HeroBase*> bases = Bases();
  ASSERT_EQ(bases.size(), 1u);
  Hero* now = bases[0]->GetObject().GetComponentInChildren<Hero>();
  ASSERT_TRUE(now);
  EXPECT_FALSE(old);  // the leaving tier has gone; the base and its member stay
  float refund = 0;
  for (const HeroData* tier = &first; tier; tier = tier->PrevTier()) refund += tier->SummonCost();
  EXPECT_FLOAT_EQ(Gold(), gold + refund * controller->upgradeGoldRatio - offered.SummonCost());
  EXPECT_FLOAT_EQ(Population(),
                  population + offered.SummonPopulationCost() - first.SummonPopulationCost());
}

TEST_F(HeroSummonTest, APlacementWhoseOfferLeavesTheListEndsWithoutSummoning) {
  DragOut(Listed(0), Vec2(640, 400));
  ASSERT_TRUE(Circle());
  AvailableHeroController::AvailableHeroes().RemoveAt(0);
  Pair().Confirm();  // in the same frame, before the placement step sees it
  Step();
  EXPECT_FALSE(Circle());
  EXPECT_TRUE(Bases().empty());
  EXPECT_FLOAT_EQ(Gold(), 1000);
  EXPECT_EQ(UIController::State, UIController::Normal);
}

TEST_F(HeroSummonTest, AConfirmAfterTheOfferCannotBePaidForSummonsNothing) {
  DragOut(Listed(0), Vec2(640, 400));
  ASSERT_TRUE(Circle());
  SetGold(0);
  Pair().Confirm();
  Step();
  EXPECT_TRUE(Bases().empty());
  EXPECT_FALSE(Circle());
  EXPECT_FLOAT_EQ(Gold(), 0);
  EXPECT_FLOAT_EQ(Population(), 0);
  EXPECT_EQ(ListedCount(), 3u);
}

}  // namespace
}  // namespace tamsel::testing
