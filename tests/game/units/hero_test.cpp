// Heroes on their bases: what a tier applies, the button list, selling, upgrading and levels.

#include <gtest/gtest.h>

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/combat/attack.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/units/hero_base.h"
#include "platform/data/resources.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {
namespace {

// Takes heroes through their life on a base: set-up, sale, upgrade, replacement, levels, shots in
// flight and pointer events. Each test calls BuildRun first, because AddHero hangs the base under
// the Patron made there, and steps a frame before it looks at the hero. The hierarchy member stays
// with the base while tiers come and go on it, so tests hold on to the member or the base across a
// swap and find the new tier with TierOn. Heroes keep a pointer into the fixture's chain, not a
// copy of their tier.
class HeroTest : public UnitTest {
 protected:
  Object& BaseObject(Hero& hero) { return *hero.GetObject().Parent(); }
  TestHero* TierOn(Object& base) { return base.GetComponentInChildren<TestHero>(); }
  int Level(const MemberPtr& hm) { return DVMeta<int>::GetOrDefault(hm, Name("level"), false); }
  void GainExperience(const MemberPtr& hm, float amount) {
    // The context has no source; the member that gains the experience is its destination.
    OChangeResource::Do(Context::Make(nullptr, hm), Name("experience"), amount);
  }
  TierChain chain;
};

TEST_F(HeroTest, TierAppliesItsDataAndListsItsButtons) {
  BuildRun();
  Object& sellButton = scene().CreateObject("SellButton");
  // Registered on the controller's member before any hero is added, so that a tier can find it
  // when it makes its list.
  OSetMeta::Do(TamselGameController::HM(), Name("heroButtonSell"), Any(Ref<Object>(&sellButton)));
  TestHero& first = AddHero(chain.tiers[0]);
  // The last tier has no next one, so it lists a sell button alone where the first tier lists two.
  TestHero& last = AddHero(chain.tiers[2]);
  Step();

  const MemberPtr& hm = first.HM();
  EXPECT_TRUE(hm->categories->Contains(Name("fire")));
  EXPECT_EQ(first.Base()->itemLimit, 1);
  EXPECT_EQ(last.Base()->itemLimit, 2);
  EXPECT_EQ(BaseObject(first).GetComponent<BoxCollider>()->size, Vec3(3, 0, 3));
  EXPECT_EQ(DVMeta<Ref<Hero>>::GetOrDefault(hm, Name("hero"), false).Get(), &first);

  auto buttons = DVMeta<HeroButtonListPtr>::GetOrDefault(hm, Name("heroButtonsUsed"), false);
  ASSERT_TRUE(buttons);
  ASSERT_EQ(buttons->buttons.size(), 2u);
  EXPECT_EQ(buttons->buttons[0].first.Get(), &sellButton);
  EXPECT_FALSE(buttons->buttons[1].first);  // the scene has no upgrade button
  const HeroButtonSettings& upgrade = buttons->buttons[1].second;
  // These are the demands of the tier to come, not of the one standing: 60 is the second step of
  // the 30, 60, 120 cost chain.
  EXPECT_FLOAT_EQ(upgrade.Find(Name("summonCost"))->As<float>(), 60);
  EXPECT_EQ(upgrade.Find(Name("summonWaveNumber"))->As<int>(), 6);
  EXPECT_EQ(upgrade.Find(Name("summonElementLevel"))->As<int>(), 1);
  EXPECT_EQ(first.UpgradeHero(), &chain.tiers[1]);

  auto lastButtons =
      DVMeta<HeroButtonListPtr>::GetOrDefault(last.HM(), Name("heroButtonsUsed"), false);
  ASSERT_EQ(lastButtons->buttons.size(), 1u);
  EXPECT_TRUE(lastButtons->buttons[0].second.Find(Name("sellCallback")));
  EXPECT_EQ(last.UpgradeHero(), nullptr);
}

TEST_F(HeroTest, SellRefundsTheCostChainAndPopulationOnce) {
  BuildRun(100);
  TestHero& hero = AddHero(chain.tiers[2]);
  Step();
  // Population is put on the Patron by hand, so that the sale has 2 to bring back to 0.
  OChangeResource::Do(Context::Make(nullptr, Patron::HM()), Name("population"), 2);
  // The reference turns false once the base is destroyed, while the shared member pointer below
  // stays readable and can be asked whether it was destroyed.
  Ref<Object> base(&BaseObject(hero));
  MemberPtr hm = hero.HM();

  // Asked twice in one frame, through the button's callback and directly.
  auto buttons = DVMeta<HeroButtonListPtr>::GetOrDefault(hm, Name("heroButtonsUsed"), false);
  buttons->buttons[0].second.Find(Name("sellCallback"))->As<ContextAction>()(nullptr);
  hero.Sell(nullptr);
  // The refund is due at once, before any frame passes: half of 210 on top of 100 gives 205. A
  // second refund would show as 310.
  EXPECT_FLOAT_EQ(Resource(Patron::HM(), "gold"), 100 + (30 + 60 + 120) * 0.5f);
  EXPECT_FLOAT_EQ(Resource(Patron::HM(), "population"), 0);
  // The base itself goes only with the next frame.
  Step();
  EXPECT_FALSE(base);
  EXPECT_TRUE(hm->Destroyed());
}

TEST_F(HeroTest, UpgradePaysOnceAndSwapsTheModelUnderTheSameMember) {
  BuildRun(100);
  // Build copies modelSize into the hero, so it has to be set before AddHero.
  chain.tiers[0].modelSize = 0.5f;
  TestHero& hero = AddHero(chain.tiers[0]);
  Step();
  MemberPtr hm = hero.HM();
  // 5 lies between the level ends 4 and 7, which makes level 2. The upgrade must keep it, as
  // experience belongs to the member.
  GainExperience(hm, 5);
  // The size counts as a bonus on top of 1, so 0.5 reads as 1.5.
  EXPECT_FLOAT_EQ(hm->Ivs().Get(Name("size%")), 1.5f);
  Object& base = BaseObject(hero);

  hero.Upgrade(nullptr);
  hero.Upgrade(nullptr);
  hero.Sell(nullptr);  // the old tier is on its way out: nothing
  // One payment of 60 from 100. A second payment would not fit into the 40 left, so the single new
  // tier checked below matters as well.
  EXPECT_FLOAT_EQ(Resource(Patron::HM(), "gold"), 40);
  Step(2);
  // The old hero reference is not used from here on, since its tier object is gone.
  TestHero* next = TierOn(base);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->tier, &chain.tiers[1]);
  EXPECT_EQ(next->HM(), hm);
  EXPECT_EQ(Level(hm), 2);
  EXPECT_EQ(DVMeta<Ref<Hero>>::GetOrDefault(hm, Name("hero"), false).Get(), next);
  EXPECT_FALSE(DVMeta<bool>::GetOrDefault(hm, Name("justUpgraded"), false));
  // The first tier's size went with it.
  EXPECT_FLOAT_EQ(hm->Ivs().Get(Name("size%")), 1);
  EXPECT_EQ(base.GetComponentsInChildren<TestHero>().size(), 1u);
}

TEST_F(HeroTest, ReplacementClearsTheOldTiersMetaAndItsFlagNextFrame) {
  BuildRun();
  chain.tiers[0].metaToClear = {Name("stacks")};
  TestHero& hero = AddHero(chain.tiers[0]);
  Step();
  MemberPtr hm = hero.HM();
  OSetMeta::Do(hm, Name("stacks"), Any(3));
  Object& base = BaseObject(hero);
  // As the summon does it, within a frame.
  Disposable replace = Scheduler::Get().NextFrame([&] {
    // The flag goes up before Destroy, so it is already set when the old tier is torn down and the
    // new one is built on the same member.
    OSetMeta::Do(hm, Name("beingReplaced"), Any(true));
    hero.GetObject().Destroy();
    TestHero::Build(base, chain.tiers[2]);
  });
  // The scheduled replacement runs inside this step; its lambda refers to locals of the test,
  // which are still alive here.
  Step();
  EXPECT_EQ(DVMeta<int>::GetOrDefault(hm, Name("stacks"), false), 0);
  Step();
  EXPECT_FALSE(DVMeta<bool>::GetOrDefault(hm, Name("beingReplaced"), false));
}

TEST_F(HeroTest, LevelFollowsExperienceAndTheCap) {
  BuildRun();
  TestHero& hero = AddHero(chain.tiers[0]);
  Step();
  const MemberPtr& hm = hero.HM();
  struct Case {
    float experience;  // in all, so far
    int level;
  };
  // The level table's ends run 2, 4, 7, 10, ...; an end belongs to the next level.
  for (const Case& c : {Case{1.9f, 0}, Case{2, 1}, Case{3.99f, 1}, Case{7, 3}, Case{1000, 24}}) {
    // Cases give totals, so only the difference to the experience already held is added: from 1.9
    // to 2 that is 0.1.
    GainExperience(hm, c.experience - Resource(hm, "experience"));
    EXPECT_EQ(Level(hm), c.level) << c.experience;
  }
  // The cap drops the fraction: 24 + 2.7 gives 26. No experience is added here, so the 24 reached
  // with 1000 was the cap's doing and not the table's.
  auto extra = AddStat(hm, "levelCap+", 2.7f);
  EXPECT_EQ(Level(hm), 26);
  extra->Set(-3);  // below the level: it falls to the cap
  EXPECT_EQ(Level(hm), 21);
  // A cap past the table's end stops at its last level.
  extra->Set(500);
  GainExperience(hm, 1e7f);
  EXPECT_EQ(Level(hm), static_cast<int>(TamselGameController::LevelExperienceRanges().Size()));
}

TEST_F(HeroTest, ShotsInFlightEndQuietlyWhenTheirHeroGoes) {
  BuildRun(1000);
  MemberPtr monster = AddMonster(Vec3(30, 0, 0));
  TestHero& upgraded = AddHero(chain.tiers[0]);
  TestHero& sold = AddHero(chain.tiers[0], Vec3(0, 0, 6));
  // The bases stand 6 apart along z, which keeps their colliders of width 3 from overlapping.
  TestHero& kept = AddHero(chain.tiers[0], Vec3(0, 0, -6));
  Step();
  int hits = 0;
  // All three shots are launched before any hero goes, as the references to the upgraded and sold
  // heroes must not be used afterwards.
  for (TestHero* hero : {&upgraded, &sold, &kept}) {
    Object& launcher = *hero->GetObject().FindChild("AbilityAttack");
    MemberPtr ability = Extensions::GetHM(&launcher);
    auto shot = HMProjectile::Create(
        Resources::Template("units/shot"), Context::Make(ability, monster), launcher.transform,
        HeroMonster::GetRandomColliderFunc(monster), nullptr,
        [&hits, ability](const MemberPtr& hit, int, const std::shared_ptr<HMProjectile>&,
                         Collider&) {
          ++hits;
          Attack::Do(Context::Make(ability, hit), -10);
        });
    ASSERT_TRUE(shot);
  }
  // Puts the shots in flight before their heroes are upgraded or sold.
  Step();
  upgraded.Upgrade(nullptr);
  sold.Sell(nullptr);
  Step(120);
  // Only the kept hero's shot arrives.
  EXPECT_EQ(hits, 1);
  // One hit of 10 on a life of 100; a stray second shot would leave 80.
  EXPECT_FLOAT_EQ(Resource(monster, "life"), 90);
}

TEST_F(HeroTest, PointerAndKillsReachTheirListeners) {
  BuildRun();
  TestHero& hero = AddHero(chain.tiers[0]);
  Step();
  std::vector<std::pair<std::string, MemberPtr>> raised;
  // The subscriptions are held here so that they last through the pointer calls below.
  std::vector<Disposable> listening;
  for (const char* name : {"heroMouseEnter", "heroMouseExit", "nonUITouch"}) {
    listening.push_back(ENamedTrigger::Subscribe(
        Name(name),
        [&raised, name](const MemberPtr& caller) { raised.emplace_back(name, caller); }));
  }
  HeroBase& base = *hero.Base();
  base.OnPointerEnter();
  base.OnPointerExit();
  base.OnPointerDown();
  base.OnPointerUp();
  const MemberPtr& hm = hero.HM();
  // Press and release together raise a single touch, and it carries no caller, unlike enter and
  // exit, which pass the hero's member.
  EXPECT_EQ(raised, (std::vector<std::pair<std::string, MemberPtr>>{
                        {"heroMouseEnter", hm}, {"heroMouseExit", hm}, {"nonUITouch", nullptr}}));

  int kills = 0;
  base.Killed(nullptr, nullptr);  // nobody listens yet
  Disposable counting = base.onKill.Add([&kills](const ContextPtr&, Monster*) { ++kills; });
  // The monster may be null here because the listener only counts.
  base.Killed(Context::Make(hm, hm), nullptr);
  EXPECT_EQ(kills, 1);
}

}  // namespace
}  // namespace tamsel::testing
