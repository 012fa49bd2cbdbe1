// The offer list on the real Archer tiers: the starting fill, the pools by wave and element level,
// the growth at each wave start after the first, the trim to the maximum and the rarity fall-back.

#include <set>
#include <string>
#include <vector>

#include "offers/offers_fixture.h"
#include "platform/core/random.h"

namespace tamsel::testing {
namespace {

using Controller = AvailableHeroController;

std::vector<std::string> PoolOf(int rarity) {
  auto* pools = Controller::PotentialHeroes().Find(Name("Fire"));
  std::vector<std::string> names;
  if (!pools || !(*pools)[static_cast<size_t>(rarity)]) return names;
  for (const auto& [hero, weight] : (*pools)[static_cast<size_t>(rarity)]->Cumulative()) {
    names.push_back(hero.Str());
  }
  return names;
}

TEST_F(OffersTest, StartsWithFiveFirstTiersAndTheFirstWaveAddsNone) {
  BuildRun(1);
  Step();
  EXPECT_EQ(Offers(), std::vector<std::string>(5, "archer_1"));
  StartWave(0);
  EXPECT_EQ(Offers().size(), 5u);
  EXPECT_EQ(PoolOf(0), std::vector<std::string>{"archer_1"});
}

TEST_F(OffersTest, PoolsHoldTheTiersTheWaveAndLevelReach) {
  // The pools after the wave start of `wave` admit tiers up to the wave after it (counted from 1:
  // wave + 2); the tiers ask for waves 1, 6, 18, 30, 42 and levels 1, 1, 3, 5, 7.
  struct Case {
    int level, wave;
    std::vector<std::string> pool;
  };
  BuildRun(1);
  Step();
  for (const Case& c :
       {Case{1, 3, {"archer_1"}}, Case{1, 4, {"archer_1", "archer_2"}},
        Case{2, 16, {"archer_1", "archer_2"}}, Case{3, 16, {"archer_1", "archer_2", "archer_3"}},
        Case{4, 40, {"archer_1", "archer_2", "archer_3"}},
        Case{7, 40, {"archer_1", "archer_2", "archer_3", "archer_4", "archer_5"}}}) {
    SetFireLevel(c.level);
    StartWave(c.wave);
    EXPECT_EQ(PoolOf(0), c.pool) << "level " << c.level << ", wave " << c.wave;
    for (int r = 1; r < Controller::HeroRarityTiers; ++r) EXPECT_TRUE(PoolOf(r).empty());
  }
}

TEST_F(OffersTest, ALevelChangeRebuildsThePoolsAtOnce) {
  BuildRun(1);
  Step();
  StartWave(16);
  EXPECT_EQ(PoolOf(0), (std::vector<std::string>{"archer_1", "archer_2"}));
  SetFireLevel(3);
  EXPECT_EQ(PoolOf(0), (std::vector<std::string>{"archer_1", "archer_2", "archer_3"}));
  SetFireLevel(-1);
  EXPECT_TRUE(Controller::PotentialHeroes().Empty());
  size_t before = Offers().size();
  StartWave(17);
  EXPECT_EQ(Offers().size(), before);
}

TEST_F(OffersTest, EachWaveAddsOneOfferPerTenLevelsAndOneMoreByTheRemainder) {
  // Level 13: one offer, and a second with a chance of 0.3. Level 7 or below: always one. The list
  // is trimmed back to make room, so each wave is measured from a list of one.
  struct Case {
    int level;
    std::set<size_t> counts;
  };
  Random::Seed(5);
  BuildRun(1);
  Step();
  for (const Case& c : {Case{1, {1}}, Case{7, {1}}, Case{13, {1, 2}}, Case{20, {2}}}) {
    SetFireLevel(c.level);
    std::set<size_t> seen;
    int twos = 0;
    for (int wave = 1; wave <= 200; ++wave) {
      while (Offers().size() > 1) AvailableHeroController::AvailableHeroes().RemoveAt(0);
      StartWave(wave % 3 + 1);
      seen.insert(Offers().size() - 1);
      twos += Offers().size() == 3 ? 1 : 0;
    }
    EXPECT_EQ(seen, c.counts) << "level " << c.level;
    if (c.level == 13) {
      EXPECT_NEAR(twos / 200.0, 0.3, 0.1);
    }
  }
}

TEST_F(OffersTest, AFullListLosesItsOldestOffers) {
  BuildRun(20);
  Step();
  auto& offers = AvailableHeroController::AvailableHeroes();
  offers.Insert(0, HeroDataRef{Name("archer_5")});
  offers.Insert(1, HeroDataRef{Name("archer_4")});
  offers.Add(HeroDataRef{Name("archer_3")});
  offers.Add(HeroDataRef{Name("archer_3")});
  ASSERT_EQ(offers.Count(), 9u);
  StartWave(1);  // two new offers at level 20: 9 + 2 - 8 old ones go
  EXPECT_EQ(Offers(), (std::vector<std::string>{"archer_1", "archer_1", "archer_1", "archer_1",
                                                "archer_3", "archer_3", "archer_1", "archer_1"}));
}

TEST_F(OffersTest, ADrawnRarityFallsToTheNearestPoolBelowElseAbove) {
  BuildRun(1);
  Step();
  auto& pools = *Controller::PotentialHeroes().Find(Name("Fire"));
  for (auto& pool : pools) pool.reset();
  pools[2] = std::make_shared<Controller::Pool>();
  pools[2]->Add(HeroDataRef{Name("archer_3")});
  pools[4] = std::make_shared<Controller::Pool>();
  pools[4]->Add(HeroDataRef{Name("archer_5")});
  auto& controller = *Controller::Instance();
  struct Case {
    int rarity;
    std::string added;
  };
  for (const Case& c :
       {Case{0, "archer_3"}, Case{1, "archer_3"}, Case{3, "archer_3"}, Case{4, "archer_5"}}) {
    ASSERT_TRUE(controller.AddRandomHero(Name("Fire"), c.rarity));
    EXPECT_EQ(Offers().back(), c.added) << "rarity " << c.rarity;
  }
  for (auto& pool : pools) pool.reset();
  size_t before = Offers().size();
  EXPECT_FALSE(controller.AddRandomHero(Name("Fire"), 1));
  EXPECT_FALSE(controller.AddRandomHero(Name("Water"), 1));
  EXPECT_EQ(Offers().size(), before);
}

TEST_F(OffersTest, WithNothingEligibleTheStartOffersNothingAndEnds) {
  BuildRun(0);  // every Archer tier needs level 1
  Step();
  EXPECT_TRUE(Offers().empty());
  EXPECT_TRUE(Controller::PotentialHeroes().Empty());
  StartWave(1);
  EXPECT_TRUE(Offers().empty());
}

}  // namespace
}  // namespace tamsel::testing
