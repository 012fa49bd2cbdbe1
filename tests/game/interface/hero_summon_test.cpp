// Confirming a placement: a new hero base on the grid or a new tier on a replaced hero's base, and
// what the Patron pays.

#include "placement_fixture.h"

namespace tamsel::testing {
namespace {

class HeroSummonTest : public PlacementTest {
 protected:
  HeroSummonTest() {
    BuildPlacementRun();
    SetGold(1000);
  }
  float Population() { return DVResource::GetOrDefault(Patron::HM(), Name("population")); }
  std::vector<HeroBase*> Bases() { return scene().FindComponents<HeroBase>(); }
  /// Drags `tier`'s offer out, points at `ground` and presses confirm.
  void Summon(const TestTier& tier, const Vec3& ground) {
    DragOut(Offer(tier), Vec2(640, 400));
    ASSERT_TRUE(Circle());
    GroundAt(ground);
    pointer.Click("Canvas/ConfirmCancelButtons/Confirm");
    Step();
  }
};

TEST_F(HeroSummonTest, ConfirmingAFreeSpotBuildsABaseWithTheTierAndCharges) {
  const TestTier& tier = chain.tiers[0];
  Summon(tier, Vec3(3.2f, 0, -1.4f));
  EXPECT_FALSE(Circle());
  EXPECT_EQ(UIController::State, UIController::Normal);
  EXPECT_EQ(MainCamera::Mode, MainCamera::PanMode::Grab);
  EXPECT_FALSE(pair->ActiveSelf());
  std::vector<HeroBase*> bases = Bases();
  ASSERT_EQ(bases.size(), 1u);
  Object& base = bases[0]->GetObject();
  EXPECT_EQ(base.Parent(), scene().Find("Game/Patron"));
  EXPECT_EQ(base.transform.Position(), Vec3(3, 0, -1.5f));
  EXPECT_TRUE(base.FindChild("hero_base_model"));  // the tier's template, below the base
  EXPECT_FLOAT_EQ(Gold(), 1000 - tier.SummonCost());
  EXPECT_FLOAT_EQ(Population(), tier.SummonPopulationCost());
}

TEST_F(HeroSummonTest, ReplacingAHeroRefundsItsChainAndChargesTheDifference) {
  TestHero& old = [&]() -> TestHero& {
    Object& base = Instantiate(Resources::Template("units/hero_base"), Vec3(6, 0, 0),
                               Quat(1, 0, 0, 0), scene().Find("Game/Patron"));
    return TestHero::Build(base, chain.tiers[2]);
  }();
  Step(2);
  Object* oldBase = old.Base() ? &old.Base()->GetObject() : nullptr;
  ASSERT_TRUE(oldBase);
  float population = Population();
  const TestTier& offered = chain.tiers[1];
  Summon(offered, Vec3(5.2f, 0, 0.4f));
  EXPECT_FALSE(Circle());
  std::vector<HeroBase*> bases = Bases();
  ASSERT_EQ(bases.size(), 1u);
  EXPECT_EQ(&bases[0]->GetObject(), oldBase);
  EXPECT_TRUE(DVMeta<bool>::GetOrDefault(bases[0]->HM(), Name("beingReplaced"), false));
  EXPECT_FALSE(oldBase->GetComponentInChildren<TestHero>());  // the old tier has gone
  float chainCost = 0;
  for (const TestTier& tier : chain.tiers) chainCost += tier.SummonCost();
  EXPECT_FLOAT_EQ(Gold(), 1000 + chainCost * controller->upgradeGoldRatio - offered.SummonCost());
  EXPECT_FLOAT_EQ(Population(), population + offered.SummonPopulationCost() -
                                    chain.tiers[2].SummonPopulationCost());
}

TEST_F(HeroSummonTest, AConfirmAfterTheOfferCannotBePaidForSummonsNothing) {
  AvailableHeroButton& offer = Offer(chain.tiers[0]);
  DragOut(offer, Vec2(640, 400));
  ASSERT_TRUE(Circle());
  SetGold(0);
  Pair().Confirm();  // in the same frame, before the placement step sees it
  Step();
  EXPECT_TRUE(Bases().empty());
  EXPECT_FALSE(Circle());
  EXPECT_FLOAT_EQ(Gold(), 0);
  EXPECT_FLOAT_EQ(Population(), 0);
}

}  // namespace
}  // namespace tamsel::testing
