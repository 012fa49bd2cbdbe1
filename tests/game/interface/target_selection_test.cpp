// Choosing the Blacksmith's forge target on the first map, by pointer: the hero button opens the
// bar for the selected Blacksmith, the player's clicks on heroes are the candidates, and confirm,
// cancel, a dismissal or a skipped confirmation end it.

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/units/hero.h"
#include "heroes/blacksmith/blacksmith.h"
#include "interface/input/ui_controller.h"
#include "interface/settings/settings.h"
#include "interface/targeting/target_selection_panel.h"
#include "platform/data/template.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"
#include "support/pointer.h"

namespace tamsel::testing {
namespace {

const Name kSelectedHero("selectedHero"), kSpecific("forgeSpecificTarget");
const Name kForgeTarget("forgeTarget");

class TargetSelectionTest : public GameTest {
 protected:
  TargetSelectionTest() : pointer([this] { Step(); }) {
    host().screenSize = Vec2(1280, 720);
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    Settings::Init();
    Settings::ReloadAll();
    scene().Load(TamselGameController::GameSceneName);
    Step(3);
    // Around the middle of the view, all within the forge's reach but the far archer.
    smith = Place("blacksmith_1", Vec3(3, 0, -2));
    archer = Place("archer_1", Vec3(6, 0, 3));
    gladiator = Place("gladiator_1", Vec3(-1, 0, 4));
    pyromancer = Place("pyromancer_1", Vec3(0, 0, -7));
    Step();
    float reach = Forge().GetComponent<SphereCollider>()->WorldShape().radius;
    farArcher = Place("archer_1", Vec3(3, 0, -2 + reach + 2));
    Step(3);
  }

  /// A hero of `tier` on its own base at `position`, as a summon leaves it.
  MemberPtr Place(const std::string& tier, const Vec3& position) {
    Object& base = Instantiate(TamselGameController::Get().heroBasePrefab.Get(), position,
                               Quat(1, 0, 0, 0), &Patron::Instance()->GetObject());
    Instantiate(HeroDataRef{Name(tier)}.Get().Hero(), &base);
    return Extensions::GetHM(&base);
  }

  /// Clicks the hero's base where the pointer picks it, then lets the camera settle on it.
  void ClickHero(const MemberPtr& hero) {
    pointer.Click(Pointer::ScreenOf(hero->GameObject().transform.Position() + Vec3(0, 1.3f, 0)));
    Step(40);
  }

  static MemberPtr Selected() {
    return DVMeta<MemberPtr>::GetOrDefault(UIController::HM, kSelectedHero, false);
  }
  static MemberPtr Meta(const MemberPtr& hm, Name key) {
    return DVMeta<MemberPtr>::GetOrDefault(hm, key, false);
  }

  Object& Forge() {
    return smith->GameObject().GetComponentInChildren<Blacksmith>()->ForgeTargeter()->GetObject();
  }
  Object& PanelObject() { return *scene().Find("Interface/Targeting/Panel"); }
  TargetSelectionPanel& Panel() { return *PanelObject().GetComponent<TargetSelectionPanel>(); }
  Button& Confirm() {
    return *scene().Find("Interface/Targeting/Panel/Confirm")->GetComponent<Button>();
  }

  /// Selects the Blacksmith, which shows its picker in the hero HUD, and presses it.
  void OpenPicker(bool cantTargetNull = false) {
    if (Selected() != smith) ClickHero(smith);
    ASSERT_EQ(Selected(), smith);
    Object* picker = scene().Find("Interface/HeroHUD/Buttons/TargetPicker");
    ASSERT_TRUE(picker && picker->ActiveInHierarchy());
    OSetMeta::Do(Extensions::GetHM(picker), Name("cantTargetNull"), Any(cantTargetNull));
    pointer.Click(Pointer::CentreOf(*picker));
    Step();
  }

  /// The ring's colour, or none when there is no ring on `hero`.
  std::optional<Vec4> RingOn(const MemberPtr& hero) {
    Object* ring = Panel().Circle();
    if (!ring || ring->Destroying() || ring->Parent() != &hero->GameObject()) return std::nullopt;
    return ring->GetComponentInChildren<ParticleSystem>()->startColor;
  }

  static float PhysicalBonus(const MemberPtr& hero) {
    auto physical = std::make_shared<CategorySet>(CategorySet{Name("physical")});
    return hero->Ivs().Get(Name("o_change+"), physical, Name("life"));
  }

  Pointer pointer;
  MemberPtr smith, archer, gladiator, pyromancer, farArcher;
};

TEST_F(TargetSelectionTest, TheButtonOpensTheBarForTheSelectedHeroAndConfirmSetsItsForge) {
  OpenPicker();
  ASSERT_TRUE(PanelObject().ActiveSelf());
  EXPECT_EQ(UIController::State, UIController::Targeting);
  EXPECT_EQ(Panel().Requester(), smith);
  // The button and the bar show the request's text.
  for (const char* label :
       {"Interface/HeroHUD/Buttons/TargetPicker/Label", "Interface/Targeting/Panel/Title"}) {
    EXPECT_EQ(scene().Find(label)->GetComponent<Text>()->text, "Focus Forge") << label;
  }
  // It asks for another hero: the Blacksmith itself is ringed as refused.
  EXPECT_EQ(RingOn(smith), Panel().invalidTargetColour);
  EXPECT_FALSE(Confirm().interactable);

  ClickHero(archer);
  EXPECT_EQ(Selected(), archer);
  EXPECT_EQ(RingOn(archer), Panel().validTargetColour);
  // As wide as the hero's base is deep.
  EXPECT_EQ(Panel().Circle()->transform.LocalScale(), Vec3(3));
  EXPECT_TRUE(Confirm().interactable);
  pointer.Click(Pointer::CentreOf(Confirm().GetObject()));

  EXPECT_EQ(Meta(smith, kSpecific), archer);
  EXPECT_EQ(Meta(smith, kForgeTarget), archer);
  EXPECT_FALSE(PanelObject().ActiveSelf());
  EXPECT_EQ(UIController::State, UIController::Normal);
  // The request is used once: every key the picker wrote now reads as absent.
  MemberPtr request = Extensions::GetHM(&PanelObject());
  for (const char* key : {"targetRequester", "saveTargetTo", "cantTargetSelf", "cantTargetNull",
                          "condition", "collider", "text", "sprite"}) {
    const AnyValue* entry = request->Meta().Peek(Name(key));
    EXPECT_FALSE(entry && (*entry)->Value().HasValue()) << key;
  }
  EXPECT_FALSE(RingOn(archer));

  // The forge goes to the pick only; then the pick is sold, and it goes back to the draw.
  for (int i = 0; i < 400 && PhysicalBonus(archer) == 0; ++i) Step(1, 0.05f);
  EXPECT_LT(PhysicalBonus(archer), 0);
  EXPECT_FLOAT_EQ(PhysicalBonus(gladiator), 0);
  auto list = DVMeta<HeroButtonListPtr>::GetOrDefault(archer, Name("heroButtonsUsed"), false);
  list->buttons[0]
      .second.Find(Name("sellCallback"))
      ->As<std::function<void(const ContextPtr&)>>()(Context::Make(archer, archer));
  Step(3);
  // The draw, which only the gladiator or the Blacksmith itself can be.
  MemberPtr drawn = Meta(smith, kForgeTarget);
  EXPECT_TRUE(drawn == gladiator || drawn == smith);
}

TEST_F(TargetSelectionTest, ItAcceptsOnlyPhysicalHeroesOtherThanTheRequesterWithinTheForge) {
  struct Case {
    const char* what;
    MemberPtr candidate;
    bool cantTargetNull, valid;
  };
  const Case cases[] = {
      {"no hero", nullptr, false, true},
      {"no hero, one required", nullptr, true, false},
      {"the requester", smith, false, false},
      {"a spell hero", pyromancer, false, false},
      {"beyond the forge", farArcher, false, false},
      {"a physical hero in reach", gladiator, true, true},
  };
  for (const Case& c : cases) {
    OpenPicker(c.cantTargetNull);
    EXPECT_EQ(Panel().IsValid(c.candidate), c.valid) << c.what;
    Panel().Disable();
    Step(2);
  }
  // Without the forge's targeter nothing bounds the reach.
  OpenPicker();
  Forge().Destroy();
  Step();
  EXPECT_TRUE(Panel().IsValid(farArcher));
}

TEST_F(TargetSelectionTest, CancelAndDismissalCloseWithoutWriting) {
  OSetMeta::Do(smith, kSpecific, Any(archer));
  for (const bool byCancel : {true, false}) {
    SCOPED_TRACE(byCancel ? "cancel" : "dismissUI");
    OpenPicker();
    // The current pick is where the choice starts.
    EXPECT_EQ(Selected(), archer);
    EXPECT_EQ(RingOn(archer), Panel().validTargetColour);
    ClickHero(gladiator);
    ASSERT_EQ(Selected(), gladiator);
    if (byCancel) {
      pointer.Click("Interface/Targeting/Panel/Cancel");
    } else {
      ENamedTrigger::Do(Name("dismissUI"));
    }
    EXPECT_FALSE(PanelObject().ActiveSelf());
    EXPECT_EQ(Meta(smith, kSpecific), archer);
    EXPECT_EQ(UIController::State, UIController::Normal);
    EXPECT_FALSE(Panel().Circle() && !Panel().Circle()->Destroying());
    Step();
    EXPECT_EQ(Selected(), smith);
  }
}

// However the bar closes, the next frame gives the selection back to the Blacksmith, so its panel
// returns, and a single click on another hero then selects that hero.
TEST_F(TargetSelectionTest, ClosingSelectsTheRequesterAgainAndOneClickSelectsAnother) {
  Object& hud = *scene().Find("Interface/HeroHUD");
  for (const bool byConfirm : {true, false}) {
    SCOPED_TRACE(byConfirm ? "confirm" : "cancel");
    // The pick of the first round is where the second starts: a click on it would deselect it.
    const MemberPtr& candidate = byConfirm ? archer : pyromancer;
    OpenPicker();
    ClickHero(candidate);
    ASSERT_EQ(Selected(), candidate);
    pointer.Click(byConfirm ? Pointer::CentreOf(Confirm().GetObject())
                            : Pointer::CentreOf(*scene().Find("Interface/Targeting/Panel/Cancel")));
    Step();
    EXPECT_EQ(Selected(), smith);
    EXPECT_TRUE(hud.ActiveSelf());
    EXPECT_TRUE(scene().Find("Interface/HeroHUD/Buttons/TargetPicker")->ActiveInHierarchy());
    ClickHero(gladiator);
    EXPECT_EQ(Selected(), gladiator);
    EXPECT_TRUE(hud.ActiveSelf());
    // A touch on the field ends the selection, and the display of the gladiator with it.
    ENamedTrigger::Do(Name("dismissUI"));
    Step();
  }
}

TEST_F(TargetSelectionTest, SkippingConfirmationsTakesAValidPickAtOnceAndShowsItTwoSeconds) {
  Settings::ConfirmationSkip().SetValue(true);
  OSetMeta::Do(smith, kSpecific, Any(archer));
  OpenPicker();
  // The pick present at opening, and a refused one, are not taken by themselves.
  EXPECT_TRUE(PanelObject().ActiveSelf());
  ClickHero(pyromancer);
  EXPECT_TRUE(PanelObject().ActiveSelf());
  EXPECT_EQ(RingOn(pyromancer), Panel().invalidTargetColour);

  pointer.Click(Pointer::ScreenOf(gladiator->GameObject().transform.Position() + Vec3(0, 1.3f, 0)));
  EXPECT_FALSE(PanelObject().ActiveSelf());
  EXPECT_EQ(Meta(smith, kSpecific), gladiator);
  EXPECT_EQ(UIController::State, UIController::Normal);
  Step(static_cast<int>(std::lround(1.8f / 0.05f)), 0.05f);
  EXPECT_EQ(RingOn(gladiator), Panel().validTargetColour);
  Step(static_cast<int>(std::lround(0.4f / 0.05f)), 0.05f);
  EXPECT_FALSE(RingOn(gladiator));
}

}  // namespace
}  // namespace tamsel::testing
