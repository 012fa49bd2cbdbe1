// The display over the selected hero on the first map, played by pointer: what it shows for each
// selection, the upgrade button's gate, selling and upgrading, and the summary's live values.

#include <string>

#include "framework/extensions.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/combat/calc.h"
#include "game/controller/layers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/units/hero.h"
#include "interface/hud/hero_hud.h"
#include "interface/hud/hero_summary.h"
#include "interface/hud/hero_upgrade_button.h"
#include "interface/input/ui_controller.h"
#include "interface/settings/settings.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"
#include "support/pointer.h"

namespace tamsel::testing {
namespace {

const Name kGold("gold"), kPopulation("population"), kExperience("experience");

// Loads the real game scene, stands heroes on the meadow and selects them by clicking. Selection
// travels through the "selectedHero" value on the UIController's member; the display answers it,
// and the tests read the answer from the display's objects and from the values on its members.
class HeroHUDTest : public GameTest {
 protected:
  HeroHUDTest() : pointer([this] { Step(); }) {
    host().screenSize = Vec2(1280, 720);
    // The order matters: the memory storage must be in place before Settings::Init, so that the
    // settings start from it and not from stored preferences, and both come before the scene
    // loads.
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    Settings::Init();
    Scene::Active().Load(TamselGameController::GameSceneName);
    Step(3);
    hud = scene().Find("Interface/HeroHUD");
    sell = scene().Find("Interface/HeroHUD/Buttons/Sell");
    upgrade = scene().Find("Interface/HeroHUD/Buttons/Upgrade");
  }

  /// The meadow under a screen point, on the placement grid.
  static Vec3 MeadowAt(Vec2 screen) {
    // Only the placement ground is on the ray's layer mask, so heroes or other objects in front of
    // the meadow do not stop it.
    Ray ray = Camera::Main()->ScreenPointToRay(screen);
    auto hit = Physics::Raycast(ray, 200, Layers::Bit(GameLayers::GroundHeroPlacement));
    EXPECT_TRUE(hit);
    // Each coordinate snaps to the nearest multiple of 1.5: an x of 4 becomes 4 / 1.5 = 2.67,
    // rounded to 3, so 4.5.
    return glm::round(hit->point / 1.5f) * 1.5f;
  }

  /// A hero of `tier` standing on the meadow, as a summon leaves it.
  MemberPtr Place(const std::string& tier, Vec3 at) {
    // The base stands under the patron and the tier's own object under the base. The member
    // returned is the base's, which is why it stays valid when an upgrade swaps the tier beneath
    // it. The quaternion has w first, so this is no rotation.
    Object& base = Instantiate(Resources::Template("units/hero_base"), at, Quat(1, 0, 0, 0),
                               &Patron::Instance()->GetObject());
    Instantiate(HeroDataRef{Name(tier)}.Get().Hero(), &base);
    Step(2);
    return Extensions::GetHM(&base);
  }

  /// Clicks a hero on its body, wherever the camera has glided to.
  void ClickHero(const MemberPtr& hero) {
    // Aims 1.3 above the feet. The screen point is worked out at each call, because an earlier
    // click may have moved the camera.
    pointer.Click(Pointer::ScreenOf(hero->GameObject().transform.Position() + Vec3(0, 1.3f, 0)));
    Step(30);  // the camera's glide
  }

  static MemberPtr Selected() {
    return DVMeta<MemberPtr>::GetOrDefault(UIController::HM, Name("selectedHero"), false);
  }
  static float PatronHas(Name resource) { return DVResource::GetOrDefault(Patron::HM(), resource); }
  static void ChangePatron(Name resource, float amount) {
    OChangeResource::Do(Context::Make(nullptr, Patron::HM()), resource, amount);
  }
  // The outcome adds to a resource and cannot set it, so the difference is passed: with 30 gold,
  // SetGold(45) adds 15.
  static void SetGold(float gold) { ChangePatron(kGold, gold - PatronHas(kGold)); }
  // Reads the tier the hero has now, so after an upgrade the same member gives the new data. The
  // member must already carry its "hero" value, since the reference is followed without a check.
  static const HeroData& Data(const MemberPtr& hero) {
    return DVMeta<Ref<Hero>>::GetOrDefault(hero, Name("hero"), false)->Data();
  }
  HeroHUD& Hud() { return *hud->GetComponent<HeroHUD>(); }
  HeroUpgradeButton& Upgrade() { return *upgrade->GetComponent<HeroUpgradeButton>(); }
  bool UpgradeOn() { return upgrade->GetComponent<Button>()->interactable; }
  MemberPtr UpgradeHM() { return Extensions::GetHM(upgrade); }

  Pointer pointer;
  Object* hud = nullptr;
  Object* sell = nullptr;
  Object* upgrade = nullptr;
};

TEST_F(HeroHUDTest, EachSelectionShowsItsHerosButtonsAndNextTierAndNothingHidesAll) {
  ASSERT_TRUE(hud && sell && upgrade);
  EXPECT_FALSE(hud->ActiveSelf());
  MemberPtr a = Place("archer_1", MeadowAt(Vec2(560, 380)));
  MemberPtr b = Place("gladiator_2", MeadowAt(Vec2(760, 380)));
  MemberPtr last = Place("archer_5", MeadowAt(Vec2(660, 260)));
  SetGold(1000);

  struct Case {
    MemberPtr hero;
    const char* next;  // none on the last tier
  };
  for (const Case& c : {Case{a, "archer_2"}, Case{b, "gladiator_3"}, Case{last, nullptr}}) {
    const std::string what = Data(c.hero).assetName.Str();
    ClickHero(c.hero);
    ASSERT_EQ(Selected(), c.hero) << what;
    EXPECT_TRUE(hud->ActiveInHierarchy()) << what;
    // The display's own member must hold the same hero as the selected one, because the two are
    // separate members.
    EXPECT_EQ(DVMeta<Ref<Hero>>::GetOrDefault(Hud().ThisHM(), Name("hero"), false).Get(),
              DVMeta<Ref<Hero>>::GetOrDefault(c.hero, Name("hero"), false).Get())
        << what;
    EXPECT_TRUE(sell->ActiveSelf()) << what;
    EXPECT_EQ(upgrade->ActiveSelf(), c.next != nullptr) << what;
    if (c.next) {
      const HeroData& next = HeroDataRef{Name(c.next)}.Get();
      // The next tier's requirements are handed to the button as values on its own member, where
      // the upgrade gate reads them.
      EXPECT_FLOAT_EQ(DVMeta<float>::GetOrDefault(UpgradeHM(), Name("summonCost"), false),
                      next.SummonCost())
          << what;
      EXPECT_EQ(DVMeta<int>::GetOrDefault(UpgradeHM(), Name("summonWaveNumber"), false),
                next.SummonWaveNumber())
          << what;
    }

    // The ring lies under this hero, scaled to its footprint.
    Object* circle = Hud().SelectionCircle();
    ASSERT_TRUE(circle) << what;
    EXPECT_EQ(circle->Parent(), &c.hero->GameObject()) << what;
    EXPECT_FLOAT_EQ(circle->transform.LocalScale().x, 3) << what;
    EXPECT_TRUE(circle->GetComponent<ParticleSystem>()) << what;

    // The display sits beside the hero, not on it: the hero's body and head take the pointer.
    std::vector<RaycastResult> under;
    for (float height : {0.4f, 1.3f, 2.4f}) {
      under.clear();
      Vec2 at = Pointer::ScreenOf(c.hero->GameObject().transform.Position() + Vec3(0, height, 0));
      EventSystem::Find()->RaycastAll(at, under);
      ASSERT_FALSE(under.empty());
      // The first hit is the one that takes the pointer, so at these three heights it must not
      // belong to the interface.
      EXPECT_NE(under.front().layer, UIController::UILayer) << what << " at " << height;
    }
  }
  // Unlike the plain pointer, a Ref can still be asked after its object is destroyed, when it
  // reads as empty.
  Ref<Object> circle(Hud().SelectionCircle());

  // A press on the selected hero dismisses; the click after it leaves the selection empty.
  ClickHero(last);
  EXPECT_FALSE(Selected());
  EXPECT_FALSE(hud->ActiveSelf());
  EXPECT_FALSE(Hud().SelectionCircle());
  Step();
  EXPECT_FALSE(circle);
  EXPECT_FALSE(DVMeta<Ref<Hero>>::GetOrDefault(Hud().ThisHM(), Name("hero"), false));
}

TEST_F(HeroHUDTest, WhilePlacingOrDraggingNothingShowsUnlessForced) {
  MemberPtr a = Place("archer_1", MeadowAt(Vec2(640, 380)));
  // This state is static and outlasts the test, as does forceCanActivate, so both are put back at
  // the end.
  UIController::State = UIController::Special;
  OSetMeta::Do(UIController::HM, Name("selectedHero"), Any(a));
  Step();
  EXPECT_FALSE(hud->ActiveSelf());
  EXPECT_FALSE(Hud().SelectionCircle());
  EXPECT_FALSE(sell->ActiveSelf());

  HeroHUD::forceCanActivate = true;
  // The hero is already selected from before. Clearing and setting it again makes a new change of
  // selection, this time with the force flag already on.
  OSetMeta::Do(UIController::HM, Name("selectedHero"), Any(MemberPtr()));
  OSetMeta::Do(UIController::HM, Name("selectedHero"), Any(a));
  Step();
  EXPECT_TRUE(hud->ActiveSelf());
  EXPECT_TRUE(Hud().SelectionCircle());
  HeroHUD::forceCanActivate = false;
  UIController::State = UIController::Normal;
}

TEST_F(HeroHUDTest, UpgradeOpensOnTheWaveBeforeItsOwnAndClosesTheMomentGoldFallsShort) {
  MemberPtr a = Place("archer_1", MeadowAt(Vec2(640, 380)));
  ClickHero(a);
  ASSERT_TRUE(upgrade->ActiveSelf());
  // Requirements of a made-up next tier, read when the button wakes.
  const float cost = 45;
  OSetMeta::Do(UpgradeHM(), Name("summonCost"), Any(cost));
  OSetMeta::Do(UpgradeHM(), Name("summonWaveNumber"), Any(5));
  OSetMeta::Do(UpgradeHM(), Name("summonElementLevel"), Any(2));
  upgrade->SetActive(false);
  upgrade->SetActive(true);
  Text& price = *upgrade->FindChild("Price")->GetComponent<Text>();

  struct Case {
    const char* what;
    float gold;
    int waveNumber, elementLevel;
    bool on;
  };
  // The made-up tier needs 45 gold, wave 5 and element level 2. The gate opens one wave early, so
  // wave 4 passes and wave 3 does not.
  const Case cases[] = {
      {"all met, a wave early", cost, 4, 2, true}, {"two waves early", cost, 3, 2, false},
      {"a coin short", cost - 1, 4, 2, false},     {"element level short", cost, 6, 1, false},
      {"all met again", cost + 10, 6, 3, true},
  };
  for (const Case& c : cases) {
    SetGold(c.gold);
    OSetMeta::Do(TamselGameController::HM(), Name("waveNumber"), Any(c.waveNumber));
    OSetMeta::Do(Patron::HM(), Name("elementLevel_Fire"), Any(c.elementLevel));
    // No frame passes between the changes and the checks: the button must answer each change at
    // once.
    EXPECT_EQ(UpgradeOn(), c.on) << c.what;
    // The price is coloured only when gold is short. A wave or element level that falls short
    // shuts the button but leaves the price plain.
    EXPECT_EQ(price.text.find("<color=") != std::string::npos, c.gold < cost) << c.what;
  }

  // Spending gold elsewhere turns it off at once, without a frame in between.
  SetGold(cost);
  ASSERT_TRUE(UpgradeOn());
  ChangePatron(kGold, -1);
  EXPECT_FALSE(UpgradeOn());
  EXPECT_FALSE(Upgrade().GoldMet());
}

TEST_F(HeroHUDTest, SellingByPointerPaysBackTheTiersByTheRatioAndFreesThePopulation) {
  MemberPtr hero = Place("archer_2", MeadowAt(Vec2(640, 380)));
  const HeroData& data = Data(hero);
  const HeroData& first = HeroDataRef{Name("archer_1")}.Get();
  // An archer_2 was paid for twice, once per tier, so the ratio applies to the sum of both costs.
  float back = (data.SummonCost() + first.SummonCost()) * TamselGameController::SellGoldRatio();
  // Sets population to a known 6. The sale frees only the sold tier's own cost, not the sum over
  // tiers as with gold.
  ChangePatron(kPopulation, 6 - PatronHas(kPopulation));
  float gold = PatronHas(kGold);
  ClickHero(hero);
  ASSERT_TRUE(sell->ActiveSelf());
  // The label cuts off the fraction, while the gold paid out below is checked in full.
  EXPECT_EQ(sell->FindChild("Value")->GetComponent<Text>()->text, "+" + std::to_string(int(back)));

  pointer.Click("Interface/HeroHUD/Buttons/Sell");
  Step(2);
  EXPECT_FLOAT_EQ(PatronHas(kGold), gold + back);
  EXPECT_FLOAT_EQ(PatronHas(kPopulation), 6 - data.SummonPopulationCost());
  // The test still holds the member after its object is gone, so it can be asked.
  EXPECT_TRUE(hero->Destroyed());
  EXPECT_FALSE(Selected());
  EXPECT_FALSE(hud->ActiveSelf());
}

TEST_F(HeroHUDTest, UpgradingByPointerPaysSwapsTheTierAndSelectsTheHeroAgain) {
  MemberPtr hero = Place("archer_1", MeadowAt(Vec2(640, 380)));
  const HeroData& second = HeroDataRef{Name("archer_2")}.Get();
  // Wave and element level are set to exactly what archer_2 asks, and gold to 7 above its cost, so
  // the upgrade is open and must leave 7.
  OSetMeta::Do(TamselGameController::HM(), Name("waveNumber"), Any(second.SummonWaveNumber()));
  OSetMeta::Do(Patron::HM(), Name("elementLevel_Fire"), Any(second.SummonElementLevel()));
  SetGold(second.SummonCost() + 7);
  ClickHero(hero);
  ASSERT_TRUE(UpgradeOn());

  pointer.Click("Interface/HeroHUD/Buttons/Upgrade");
  Step(3);
  EXPECT_FLOAT_EQ(PatronHas(kGold), 7);
  EXPECT_EQ(Data(hero).assetName, Name("archer_2"));
  // The member is the same as before the upgrade; only the tier under it changed. The display has
  // to be on again for it, with the requirements of archer_3 on the button.
  EXPECT_EQ(Selected(), hero);
  EXPECT_TRUE(hud->ActiveSelf());
  const HeroData& third = HeroDataRef{Name("archer_3")}.Get();
  EXPECT_FLOAT_EQ(DVMeta<float>::GetOrDefault(UpgradeHM(), Name("summonCost"), false),
                  third.SummonCost());
  EXPECT_FALSE(UpgradeOn());  // 7 gold left
}

TEST_F(HeroHUDTest, TheSummaryShowsTheHeroAndItsBarFollowsExperience) {
  MemberPtr hero = Place("archer_1", MeadowAt(Vec2(640, 380)));
  ClickHero(hero);
  HeroSummary& summary = *HeroSummary::Instance();
  ASSERT_TRUE(summary.Shown());
  EXPECT_EQ(summary.icon->sprite, Data(hero).Icon());
  EXPECT_EQ(summary.frame->color, Data(hero).GetElement().colour);
  int cap = Calc::LevelCap(hero);
  EXPECT_EQ(summary.level->text, "0 / " + std::to_string(cap));
  EXPECT_FLOAT_EQ(summary.experienceBar->fillAmount, 0);

  const auto& ranges = TamselGameController::LevelExperienceRanges();
  // The experience at which level 0 begins and ends; the ranges are looked up by level.
  const std::pair<float, float>& first = *ranges.Find(0);
  auto gain = [&](float amount) {
    OChangeResource::Do(Context::Make(nullptr, hero), kExperience, amount);
  };
  // Half the width of level 0 fills half the bar. If the range were 0 to 100, this would give 50
  // and the next gain would bring it to 150, which is past the end of level 0.
  gain((first.second - first.first) / 2);
  EXPECT_NEAR(summary.experienceBar->fillAmount, 0.5f, 1e-4f);
  gain(first.second - first.first);  // into level 1
  EXPECT_EQ(summary.level->text, "1 / " + std::to_string(cap));
  float xp = DVResource::GetOrDefault(hero, kExperience);
  // Within level 1 the bar starts anew, so it is compared with the progress inside that level and
  // not with the total experience.
  EXPECT_FLOAT_EQ(summary.experienceBar->fillAmount, Calc::LevelProgress(1, cap, xp));
}

TEST_F(HeroHUDTest, AClickOnTheMeadowInsideAnArchersRangeSelectsNobodyAndClosesThePanel) {
  Vec3 at = MeadowAt(Vec2(640, 380));
  MemberPtr archer = Place("archer_1", at);
  Step(3);
  // Well inside the range volume, well away from the archer's body.
  Vec2 meadow = Pointer::ScreenOf(at + Vec3(0, 0, 6));
  std::vector<RaycastResult> under;
  EventSystem::Find()->RaycastAll(meadow, under);
  // Something does lie under this point, so an empty selection afterwards is not the result of a
  // click that hit nothing.
  ASSERT_FALSE(under.empty());
  pointer.Click(meadow);
  Step();
  EXPECT_FALSE(Selected());
  // The archer itself still takes a click, and a tap on the meadow closes its panel again.
  ClickHero(archer);
  EXPECT_EQ(Selected(), archer);
  EXPECT_TRUE(hud->ActiveSelf());
  // The point is worked out again from the archer's position, because selecting it let the camera
  // glide and the earlier screen point no longer fits.
  pointer.Click(Pointer::ScreenOf(archer->GameObject().transform.Position() + Vec3(0, 0, 6)));
  Step();
  EXPECT_FALSE(Selected());
  EXPECT_FALSE(hud->ActiveSelf());
}

}  // namespace
}  // namespace tamsel::testing
