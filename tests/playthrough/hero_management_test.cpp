// Managing heroes on the real game scene by mouse events alone, with the confirmation step on and
// off: summon, select, upgrade to the last tier, replace with another type, sell, and pick the
// Blacksmith's forge target. The test only sets the scene up (the offers, gold and the wave that
// later tiers need); every act of the player is a pointer event.

#include <functional>

#include "framework/extensions.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/offers/available_hero_controller.h"
#include "game/patron/patron.h"
#include "game/units/hero.h"
#include "game/units/hero_base.h"
#include "interface/input/ui_controller.h"
#include "interface/settings/settings.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "support/game_fixture.h"
#include "support/pointer.h"

namespace tamsel::testing {
namespace {

class HeroManagement : public GameTest, public ::testing::WithParamInterface<bool> {
 protected:
  HeroManagement() : pointer([this] { Step(); }) {
    host().screenSize = Vec2(1280, 720);
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    Settings::Init();
    Settings::ConfirmationSkip().SetValue(GetParam());
    Scene::Active().Load(TamselGameController::GameSceneName);
    Step(3);
  }

  static float Patron_(Name resource) { return DVResource::GetOrDefault(Patron::HM(), resource); }
  static void GiveGold(float amount) {
    OChangeResource::Do(Context::Make(nullptr, Patron::HM()), Patron::Gold, amount);
  }
  /// Offers exactly these tiers, in this order.
  void Offer(std::initializer_list<const char*> tiers) {
    auto& offers = AvailableHeroController::AvailableHeroes();
    while (offers.Count() > 0) offers.RemoveAt(offers.Count() - 1);
    for (const char* tier : tiers) offers.Add(HeroDataRef{Name(tier)});
    Step(2);
  }
  Object& OfferButton(size_t index) {
    return *scene().Find("Interface/Hud/OfferBar/Row")->Children()[index];
  }
  /// Drags offer `index` to `screen` and confirms it (a placement always asks).
  void Summon(size_t index, Vec2 screen) {
    pointer.Drag(Pointer::CentreOf(OfferButton(index)), screen, 12);
    pointer.Click("Interface/ConfirmCancelButtons/Confirm");
    Step(3);
  }
  bool UpgradeOpen() {
    return Find("Interface/HeroHUD/Buttons/Upgrade")->GetComponent<Button>()->interactable;
  }
  std::vector<HeroBase*> Heroes() const {
    return Patron::Instance()->GetObject().GetComponentsInChildren<HeroBase>();
  }
  static const HeroData& TierOf(HeroBase& base) {
    return DVMeta<Ref<Hero>>::GetOrDefault(base.HM(), Name("hero"), false)->Data();
  }
  static MemberPtr Selected() {
    return DVMeta<MemberPtr>::GetOrDefault(UIController::HM, Name("selectedHero"), false);
  }
  void ClickHero(HeroBase& base) {
    pointer.Click(Pointer::ScreenOf(base.GetObject().transform.Position() + Vec3(0, 1.3f, 0)));
    Step(30);  // the camera glides to the selected hero
  }
  Object* Find(const char* path) { return scene().Find(path); }
  bool Shown(const char* path) {
    Object* object = Find(path);
    return object && object->ActiveInHierarchy();
  }

  Pointer pointer;
};

TEST_P(HeroManagement, SummonUpgradeToTheLastTierReplaceAndSell) {
  Offer({"archer_1", "gladiator_1"});
  GiveGold(20000);
  // The last tiers need late waves; the upgrade opens on the wave before its own.
  OSetMeta::Do(TamselGameController::HM(), Name("waveNumber"), Any(60));

  Summon(0, Vec2(660, 370));
  ASSERT_EQ(Heroes().size(), 1u);
  HeroBase& base = *Heroes()[0];
  EXPECT_EQ(TierOf(base).NameKey(), "heroName_archer0");
  EXPECT_FLOAT_EQ(Patron_(Patron::Population), 2);

  ClickHero(base);
  ASSERT_EQ(Selected(), base.HM());
  ASSERT_TRUE(Shown("Interface/HeroHUD"));

  // Four upgrades, each paying its tier's price; the hero stays selected throughout.
  for (int tier = 1; tier <= 4; ++tier) {
    const HeroData* next = TierOf(base).NextTier();
    ASSERT_TRUE(next);
    // Later tiers need a higher Fire level, which the player buys with its own button.
    for (int i = 0; i < 5 && !UpgradeOpen(); ++i)
      pointer.Click("Interface/Hud/Controls/ElementLevel");
    float gold = Patron_(Patron::Gold);
    ASSERT_TRUE(UpgradeOpen()) << "tier " << tier;
    pointer.Click("Interface/HeroHUD/Buttons/Upgrade");
    Step(3);
    EXPECT_EQ(&TierOf(base), next);
    EXPECT_FLOAT_EQ(Patron_(Patron::Gold), gold - next->SummonCost());
    EXPECT_EQ(Selected(), base.HM()) << "tier " << tier;
  }
  EXPECT_EQ(TierOf(base).UpgradeTier(), 4);
  EXPECT_FALSE(Shown("Interface/HeroHUD/Buttons/Upgrade")) << "the last tier has no upgrade";

  // Replacing it with a gladiator pays back the archer's chain by the replace ratio.
  float chain = 0;
  for (const HeroData* tier = &TierOf(base); tier; tier = tier->PrevTier())
    chain += tier->SummonCost();
  const HeroData& gladiator = HeroDataRef{Name("gladiator_1")}.Get();
  float gold = Patron_(Patron::Gold);
  pointer.Click(Pointer::ScreenOf(base.GetObject().transform.Position() + Vec3(0, 0, 8)));
  Summon(0, Pointer::ScreenOf(base.GetObject().transform.Position()));
  ASSERT_EQ(Heroes().size(), 1u);
  EXPECT_EQ(&TierOf(base), &gladiator);
  EXPECT_FLOAT_EQ(Patron_(Patron::Gold),
                  gold + chain * TamselGameController::UpgradeGoldRatio() - gladiator.SummonCost());
  EXPECT_FLOAT_EQ(Patron_(Patron::Population), gladiator.SummonPopulationCost());

  // Selling it pays back half of its chain and frees its population.
  ClickHero(base);
  gold = Patron_(Patron::Gold);
  pointer.Click("Interface/HeroHUD/Buttons/Sell");
  Step(3);
  EXPECT_TRUE(Heroes().empty());
  EXPECT_FLOAT_EQ(Patron_(Patron::Gold), gold + gladiator.SummonCost() * 0.5f);
  EXPECT_FLOAT_EQ(Patron_(Patron::Population), 0);
  EXPECT_FALSE(Shown("Interface/HeroHUD"));
  EXPECT_FALSE(Selected());
}

TEST_P(HeroManagement, PickTheBlacksmithsForgeTarget) {
  Offer({"blacksmith_1", "archer_1"});
  GiveGold(200);
  Summon(0, Vec2(540, 380));
  Summon(0, Vec2(740, 380));
  ASSERT_EQ(Heroes().size(), 2u);
  HeroBase* smith = Heroes()[0];
  HeroBase* archer = Heroes()[1];
  if (TierOf(*smith).NameKey() != "heroName_blacksmith0") std::swap(smith, archer);

  ClickHero(*smith);
  ASSERT_TRUE(Shown("Interface/HeroHUD/Buttons/TargetPicker"));
  pointer.Click("Interface/HeroHUD/Buttons/TargetPicker");
  Step();
  ASSERT_TRUE(Shown("Interface/Targeting/Panel"));
  EXPECT_EQ(UIController::State, UIController::Targeting);

  // Choosing the archer sets it at once when confirmations are skipped, else on confirm.
  ClickHero(*archer);
  if (!GetParam()) {
    EXPECT_TRUE(Shown("Interface/Targeting/Panel"));
    EXPECT_FALSE(DVMeta<MemberPtr>::GetOrDefault(smith->HM(), Name("forgeSpecificTarget"), false));
    pointer.Click("Interface/Targeting/Panel/Confirm");
    Step();
  }
  EXPECT_EQ(DVMeta<MemberPtr>::GetOrDefault(smith->HM(), Name("forgeSpecificTarget"), false),
            archer->HM());
  EXPECT_FALSE(Shown("Interface/Targeting/Panel"));
  EXPECT_EQ(UIController::State, UIController::Normal);

  // Back in the normal mode the Blacksmith, which asked, is selected again and shows its panel,
  // with no click; one click on the archer then selects the archer.
  EXPECT_EQ(Selected(), smith->HM());
  EXPECT_TRUE(Shown("Interface/HeroHUD"));
  EXPECT_TRUE(Shown("Interface/HeroHUD/Buttons/TargetPicker"));
  ClickHero(*archer);
  EXPECT_EQ(Selected(), archer->HM());
  EXPECT_TRUE(Shown("Interface/HeroHUD"));
}

INSTANTIATE_TEST_SUITE_P(Confirmation, HeroManagement, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Skipped" : "Asked";
                         });

}  // namespace
}  // namespace tamsel::testing
