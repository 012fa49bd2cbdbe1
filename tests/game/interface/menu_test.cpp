// The in-game menu and its catalogue, played by pointer in the real game scene: pausing, leaving
// the run, the settings, the hero catalogue and the item tiles.

#include <array>
#include <string>
#include <vector>

#include "framework/events/named_trigger.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/abilities/monster_ability.h"
#include "game/patron/element.h"
#include "game_scene_run.h"
#include "heroes/details/hero_details.h"
#include "interface/abilities/monster_ability_details.h"
#include "interface/effects/lighting.h"
#include "interface/items/item_info_popup.h"
#include "interface/layout/quadrant_positioner.h"
#include "interface/menus/menu.h"
#include "interface/menus/menu_catalogue.h"
#include "interface/menus/menu_hero_list.h"
#include "interface/settings/toggles.h"
#include "items/economy/item_controller.h"
#include "items/model/item.h"
#include "platform/render/light.h"
#include "platform/scene/time.h"
#include "platform/ui/scroll_rect.h"
#include "services/localisation/text_lookup.h"

namespace tamsel::testing {
namespace {

// Plays the menu with pointer clicks in the built game scene and reads the results back from scene
// objects, the menu's static state, the time scale and the stored settings. The helpers turn short
// names into full scene paths, so renaming an object in the scene breaks the tests that reach it.
// Tests open the menu first, since its tabs, tiles and hero cards can be clicked only while it
// shows, then pick a tab and act on its page. Hero, item and ability data are compared by address,
// so a look-alike copy does not pass.
class MenuTest : public GameSceneRun {
 protected:
  static constexpr const char* MenuPath = "Interface/HeroInfo/Menu";
  static constexpr const char* MenuWindow = "Interface/HeroInfo/Menu/Shade/Window";

  // Takes a path relative to the menu window: "Close" becomes
  // "Interface/HeroInfo/Menu/Shade/Window/Close".
  static std::string In(const char* path) { return std::string(MenuWindow) + "/" + path; }
  // A member that has no Active value counts as off.
  static bool IsOn(const MemberPtr& hm) {
    return DVMeta<bool>::GetOrDefault(hm, MenuKeys::Active, false);
  }
  // Tests compare the address of the result with ShownTier(), so this must yield the shared data
  // object and not a copy.
  static const HeroData& Tier(const char* name) { return HeroDataRef{Name(name)}.Get(); }
  // Counts from zero, so TierButton(2) is the button of the third tier. It looks under the hero
  // details window, Window, and not under MenuWindow.
  Object& TierButton(int i) {
    return *scene().Find(std::string(Window) + "/Tiers")->Child(static_cast<size_t>(i));
  }
  // Asks for activity in the hierarchy, so an object that is itself on but sits under a hidden
  // parent counts as not shown. The path must exist even while hidden, because the result of Find
  // is used unchecked.
  bool Shown(const std::string& path) { return scene().Find(path)->ActiveInHierarchy(); }
  Menu& TheMenu() { return *scene().Find(MenuPath)->GetComponent<Menu>(); }

  // The assertion ends only this helper when it fails; the calling test runs on. Call it with the
  // menu closed, because the open menu's shade covers the corner button.
  void OpenMenu() {
    pointer.Click("Interface/Corner/MenuButton");
    ASSERT_TRUE(Menu::Active());
  }
  void OpenTab(const char* tab) { pointer.Click(In((std::string("Tabs/") + tab).c_str())); }

  /// The buttons of the hero list now, without those on their way out.
  std::vector<Object*> HeroButtons() {
    std::vector<Object*> live;
    // Buttons being destroyed are still children for a while. Counting them would shift the
    // indexes that tests use to pick a hero.
    for (Object* child : scene().Find(In("Pages/Heroes/HeroList"))->Children())
      if (!child->Destroying()) live.push_back(child);
    return live;
  }
  // The item and ability pages share the same scroll hierarchy, so the page name alone selects the
  // grid.
  std::vector<Object*> Tiles(const std::string& page = "Items") {
    return scene().Find(In(("Pages/" + page + "/Scroll/View/Grid").c_str()))->Children();
  }
  std::vector<Object*> ItemTiles() { return Tiles(); }
  /// Scrolls the page so that `tile` is in view, then taps it.
  void TapTile(Object& tile, const std::string& page = "Items") {
    auto* content = scene()
                        .Find(In(("Pages/" + page + "/Scroll/View/Grid").c_str()))
                        ->GetComponent<RectTransform>();
    RectTransform& view = *scene()
                               .Find(In(("Pages/" + page + "/Scroll/View").c_str()))
                               ->GetComponent<RectTransform>();
    RectTransform& rect = *tile.GetComponent<RectTransform>();
    // Corner 1 is the top left one, so both values are the heights of top edges in world units.
    float tileTop = rect.WorldCorners()[1].y, viewTop = view.WorldCorners()[1].y;
    float scale = view.GetTransform().LossyScale().y;
    // The gap is measured in world units but the content moves in its own, hence the division by
    // the scale. With the view's top at 500, the tile's top at 200 and a scale of 0.5, the content
    // moves up 600 units, which is 300 on screen.
    content->anchoredPosition.y += (viewTop - tileTop) / scale;
    Step();
    // The centre is read after the frame above, so the tap lands where the tile has come to rest
    // and not where it was before scrolling.
    pointer.Click(Pointer::CentreOf(tile));
  }
};

// A speed written during the pause must not reach the time scale, which stays 0 until the menu
// closes. Closing then applies the new speed 2, not the 1 that held when the menu opened.
TEST_F(MenuTest, MenuPausesTheRunAndResumesAtTheSpeedChosenMeanwhile) {
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  OpenMenu();
  EXPECT_TRUE(Shown(MenuWindow));
  EXPECT_FLOAT_EQ(Time::Scale(), 0);
  // The speed button is under the shade; the speed is chosen through the game member as it would
  // be by the button.
  OSetMeta::Do(TamselGameController::HM(), Name("p_speed"), Any(2));
  EXPECT_FLOAT_EQ(Time::Scale(), 0);
  pointer.Click(In("Close"));
  EXPECT_FALSE(Menu::Active());
  EXPECT_FALSE(Shown(MenuWindow));
  EXPECT_FLOAT_EQ(Time::Scale(), 2);
}

TEST_F(MenuTest, AfterGameOverTheMenuNeitherOpensNorResumes) {
  OpenMenu();
  // The run ends while the menu is open (as far as the menu can tell).
  TamselGameController::IsGameOver = true;
  pointer.Click(In("Close"));
  EXPECT_FALSE(Menu::Active());
  // Closing is still allowed after the end of the run, but it must leave time stopped, or the
  // finished run would play on.
  EXPECT_FLOAT_EQ(Time::Scale(), 0);
  pointer.Click("Interface/Corner/MenuButton");
  EXPECT_FALSE(Menu::Active());
  EXPECT_FALSE(Shown(MenuWindow));
}

// The time scale is 0 while the menu is open, so the confirmation has to count unscaled time to
// run out at all.
TEST_F(MenuTest, ExitAsksOnceAndLeavesOnASecondPressWithinItsTime) {
  OpenMenu();
  OpenTab("Settings");
  const std::string exit = In("Pages/Settings/List/Exit");
  EXPECT_EQ(TextAt(exit), LC::Do("menu_exit"));
  pointer.Click(exit);
  EXPECT_EQ(TextAt(exit), LC::Do("menu_exitConfirm"));
  // The confirmation runs out after a second and a half of real time, paused or not.
  Step(20, 0.1f);
  EXPECT_EQ(TextAt(exit), LC::Do("menu_exit"));
  // The earlier question has lapsed, so this press only asks again. The ten frames of 0.1 s that
  // follow make one second, inside the limit, whereas the twenty above made two and passed it.
  pointer.Click(exit);
  Step(10, 0.1f);
  EXPECT_EQ(scene().Name(), "Map1");
  pointer.Click(exit);
  Step(2);
  EXPECT_EQ(scene().Name(), "Menu");
}

TEST_F(MenuTest, SettingsTakeEffectAtOnceAndSurviveARestart) {
  OpenMenu();
  OpenTab("Settings");
  Object& fps = *scene().Find("Interface/Corner/FPS");
  EXPECT_FALSE(fps.ActiveSelf());
  // One press on each button is enough: the three switches turn on and the interface scale moves
  // to index 1.
  for (const char* toggle : {"Confirmation", "FrameRate", "Scale", "Shadows"})
    pointer.Click(In((std::string("Pages/Settings/List/") + toggle).c_str()));
  Step();

  // Runs once on the scene where the buttons were pressed and once on a newly loaded one, so it
  // finds every object again by path and keeps no reference between the calls.
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_TRUE(Settings::ConfirmationSkip().Value());
    EXPECT_TRUE(Settings::FPSOn().Value());
    EXPECT_EQ(Settings::Scale().Value(), 1);
    EXPECT_TRUE(Settings::ShadowsOn().Value());
    EXPECT_TRUE(scene().Find("Interface/Corner/FPS")->ActiveSelf());
    EXPECT_NE(TextAt("Interface/Corner/FPS"), "");
    // The setting holds an index into this table, not the factor itself; index 1 picks the second
    // entry.
    float scale = TamselGameController::UIScales()[1];
    EXPECT_FLOAT_EQ(scene().Find("Interface/HeroInfo")->transform.LocalScale().x, scale);
    EXPECT_FLOAT_EQ(scene().Find("Interface/Corner")->transform.LocalScale().x, scale);
    EXPECT_NE(scene().Find("Sun")->GetComponent<Light>()->cullingMask, Lighting::AllButLast);
    EXPECT_EQ(TextAt(In("Pages/Settings/List/Confirmation")), LC::Do("menu_confirmation_skip"));
    EXPECT_EQ(TextAt(In("Pages/Settings/List/FrameRate")), LC::Do("menu_fpsOn"));
    EXPECT_EQ(TextAt(In("Pages/Settings/List/Scale")), LC::Do("menu_scale1"));
    EXPECT_EQ(TextAt(In("Pages/Settings/List/Shadows")), LC::Do("menu_shadowsOn"));
  };
  check("at once");
  // The switches are stored as ints, with 1 for on, so a change of key or type here would lose
  // what players have saved.
  EXPECT_EQ(Preferences::GetInt("confirmationSkip"), 1);
  EXPECT_EQ(Preferences::GetInt("fpsOn"), 1);
  EXPECT_EQ(Preferences::GetInt("uiScale"), 1);
  EXPECT_EQ(Preferences::GetInt("shadowsOn"), 1);

  // A new start of the game: the settings read from the same store, the scene built anew.
  Settings::ReloadAll();
  Scene::Active().Load(TamselGameController::GameSceneName);
  Step(3);
  OpenMenu();
  OpenTab("Settings");
  check("after a restart");
}

TEST_F(MenuTest, TabsShowOnePageAndTheDetailsFromTheGameBringBackTheHeroes) {
  OpenMenu();
  const std::vector<const char*> pages{"Heroes", "Items", "Abilities", "Settings"};
  EXPECT_TRUE(Shown(In("Pages/Heroes")));
  // Opens each of the four tabs in turn and looks at all four pages, 16 pairs, so a page that
  // stays on beside the new one is caught. The mark on the tab must agree with its page.
  for (const char* open : pages) {
    OpenTab(open);
    for (const char* page : pages) {
      SCOPED_TRACE(std::string(open) + " open, " + page);
      bool expected = std::string(page) == open;
      EXPECT_EQ(Shown(In((std::string("Pages/") + page).c_str())), expected);
      EXPECT_EQ(Shown(In((std::string("Tabs/") + page + "/Selected").c_str())), expected);
    }
  }
  pointer.Click(In("Close"));
  // Items were open when the menu closed; the details of a hero open the hero catalogue.
  MenuHeroDetailsController::OpenHeroFullDetails(Tier("archer_1"), nullptr);
  Step();
  EXPECT_TRUE(Shown(In("Pages/Heroes")));
  // Settings was the last tab the loop opened, so this proves the page was switched and not merely
  // left as it was.
  EXPECT_FALSE(Shown(In("Pages/Settings")));
  EXPECT_TRUE(PageShown());
  // Closing the page leaves the menu open at the hero list.
  pointer.Click(std::string(Window) + "/Close");
  EXPECT_FALSE(PageShown());
  EXPECT_TRUE(Menu::Active());
  EXPECT_TRUE(Shown(In("Pages/Heroes/HeroList")));
}

TEST_F(MenuTest, ElementButtonListsItsHeroTypesAndASecondPressClosesTheList) {
  OpenMenu();
  const std::string fire = In("Pages/Heroes/Elements/Fire");
  EXPECT_EQ(TextAt(fire), LC::Do("element_fire"));
  // The only element lists its heroes as the page first opens.
  ASSERT_TRUE(Shown(In("Pages/Heroes/HeroList")));
  std::vector<std::string> types;
  for (Object* button : HeroButtons()) {
    const HeroData& first = *button->GetComponent<MenuHeroListButton>()->heroData;
    types.push_back(first.assetName.Str());
    // Each card names its type and shows one framed icon per tier.
    EXPECT_EQ(button->FindChild("Name")->GetComponent<tamsel::Text>()->text,
              LC::Do(first.NameKey()));
    // The card may hold more pips than the hero has tiers, so only the active ones are counted
    // against the length of the chain. A hero with four tiers must show exactly four.
    size_t chain = 0, shown = 0;
    for (const HeroData* tier = &first; tier; tier = tier->NextTier()) ++chain;
    for (Object* pip : button->FindChild("Tiers")->Children()) shown += pip->ActiveSelf();
    EXPECT_EQ(shown, chain) << types.back();
  }
  // Both the names and their order are fixed here. Other tests pick cards by index and rely on the
  // same order, such as 3 for the pyromancer.
  EXPECT_EQ(types,
            (std::vector<std::string>{"archer_1", "gladiator_1", "berserker_1", "pyromancer_1",
                                      "blacksmith_1", "cultist_1", "fire_elemental_1"}));
  // The list was already open, so this first press closes it. The member's state and the visible
  // object are both checked, since either could change without the other.
  pointer.Click(fire);
  EXPECT_FALSE(IsOn(TamselGameController::MenuHeroList()));
  EXPECT_FALSE(Shown(In("Pages/Heroes/HeroList")));
  pointer.Click(fire);
  EXPECT_EQ(HeroButtons().size(), types.size());
}

TEST_F(MenuTest, ListOpensTheChosenTierAndASecondPressClosesThePage) {
  OpenMenu();
  pointer.Click(Pointer::CentreOf(*HeroButtons().at(0)));  // the archer
  ASSERT_TRUE(PageShown());
  EXPECT_EQ(ShownTier(), &Tier("archer_1"));
  Step(5);
  // Index 2 is the third tier, so archer_3 must show.
  pointer.Click(Pointer::CentreOf(TierButton(2)));
  EXPECT_EQ(ShownTier(), &Tier("archer_3"));
  pointer.Click(std::string(Window) + "/Close");
  // The third tier carries over; the pyromancer's chain is four long.
  pointer.Click(Pointer::CentreOf(*HeroButtons().at(3)));
  EXPECT_EQ(ShownTier(), &Tier("pyromancer_3"));
}

// Every hero tier and every item of the catalogue reads as finished text.
TEST_F(MenuTest, EveryCatalogueEntryShowsAFilledNameAndDescription) {
  // A brace left in the text is a placeholder that was never filled, and an underscore points to a
  // key shown in place of its text, as "menu_exit" would be.
  auto expectFinished = [](const std::string& text, const std::string& what) {
    EXPECT_FALSE(text.empty()) << what;
    EXPECT_EQ(text.find('{'), std::string::npos) << what << ": " << text;
    EXPECT_EQ(text.find('}'), std::string::npos) << what << ": " << text;
    EXPECT_EQ(text.find('_'), std::string::npos) << what << " reads as a raw key: " << text;
  };
  OpenMenu();
  size_t tiers = 0;
  // The buttons are fetched anew on each use, so no pointer is held across the opening and closing
  // of a details page.
  for (size_t i = 0; i < HeroButtons().size(); ++i) {
    pointer.Click(Pointer::CentreOf(*HeroButtons()[i]));
    // Has no upper bound: it ends at the tier without a successor, or when an assertion leaves the
    // test.
    for (int tier = 0;; ++tier) {
      ASSERT_TRUE(PageShown());
      const HeroData& shown = *ShownTier();
      std::string what = shown.assetName.Str();
      expectFinished(TextAt(std::string(Window) + "/Heading"), what + " heading");
      expectFinished(TextAt(std::string(Window) + "/Type/Text"), what + " type");
      ASSERT_NE(Page().Panel(), nullptr) << what;
      // Texts in the panel may be empty, so they are searched only for placeholders and raw keys
      // and do not go through expectFinished.
      for (tamsel::Text* text :
           Page().Panel()->GetObject().GetComponentsInChildren<tamsel::Text>()) {
        EXPECT_EQ(text->text.find('{'), std::string::npos) << what << ": " << text->text;
        EXPECT_EQ(text->text.find('_'), std::string::npos) << what << ": " << text->text;
      }
      ++tiers;
      if (!shown.NextTier()) break;
      pointer.Click(Pointer::CentreOf(TierButton(tier + 1)));
    }
    // The page carries the chosen tier over to the next hero. Without going back to the first, the
    // next chain would start part way up, and both the tier counter and the total would be wrong.
    pointer.Click(Pointer::CentreOf(TierButton(0)));
    pointer.Click(std::string(Window) + "/Close");
  }
  // Holds only if the chains behind the listed cards add up to the full set of heroes, so a hero
  // that no card leads to makes it fail.
  EXPECT_EQ(tiers, TamselGameController::Get().allHeroes.size());

  OpenTab("Items");
  std::vector<Object*> tiles = ItemTiles();
  EXPECT_EQ(tiles.size(), ItemController::AllItems().size());
  // The comparison above would also pass with no items on either side; this rules that out.
  EXPECT_GT(tiles.size(), 100u);
  const std::string popup = "Interface/ItemPopup";
  for (Object* tile : tiles) {
    const Item& item = *tile->GetComponent<MenuItemDisplay>()->item;
    TapTile(*tile);
    ASSERT_EQ(ItemInfoPopup::ShownItem(), &item) << item.Key();
    expectFinished(TextAt(popup + "/Head/Name"), item.Key() + " name");
    // The catalogue only describes an item, so the popup's row of buttons must stay hidden.
    EXPECT_FALSE(scene().Find(popup + "/Buttons")->ActiveSelf()) << item.Key();
    std::string description = TextAt(popup + "/Description");
    EXPECT_FALSE(description.empty()) << item.Key();
    EXPECT_EQ(description.find('{'), std::string::npos) << item.Key() << ": " << description;
  }

  OpenTab("Abilities");
  tiles = Tiles("Abilities");
  // A fixed count, to be changed along with the set of abilities in the catalogue.
  EXPECT_EQ(tiles.size(), 26u);
  const std::string abilityPopup = std::string(MenuPath) + "/AbilityPopup";
  // All ability tiles share this one popup, so it is looked up once and its content checked after
  // each tap.
  auto* details = scene().Find(abilityPopup)->GetComponent<MonsterAbilityDetails>();
  for (Object* tile : tiles) {
    const MonsterAbility* ability = tile->GetComponent<MenuMonsterAbilityDisplay>()->ability;
    ASSERT_NE(ability, nullptr);
    const std::string what = ability->NameKey();
    TapTile(*tile, "Abilities");
    ASSERT_EQ(details->monsterAbility, ability) << what;
    EXPECT_TRUE(details->GetObject().GetComponent<QuadrantPositioner>()->Active()) << what;
    expectFinished(TextAt(abilityPopup + "/Header/Name"), what + " name");
    std::string description = TextAt(abilityPopup + "/Description");
    EXPECT_FALSE(description.empty()) << what;
    EXPECT_EQ(description.find('{'), std::string::npos) << what << ": " << description;
  }
  // A second tap on the last tile closes its popup.
  TapTile(*tiles.back(), "Abilities");
  EXPECT_FALSE(details->GetObject().GetComponent<QuadrantPositioner>()->Active());
}

TEST_F(MenuTest, ASecondTapOnAnItemTileClosesItsPopupAndAnotherTileTakesIt) {
  OpenMenu();
  OpenTab("Items");
  std::vector<Object*> tiles = ItemTiles();
  const Item* first = tiles.at(0)->GetComponent<MenuItemDisplay>()->item;
  const Item* second = tiles.at(1)->GetComponent<MenuItemDisplay>()->item;
  // The handler below captures this counter by reference, so it is declared first and outlives the
  // subscription.
  int dismissed = 0;
  Disposable count =
      ENamedTrigger::Subscribe(Name("dismissPopups"), [&](const MemberPtr&) { ++dismissed; });
  pointer.Click(Pointer::CentreOf(*tiles[0]));
  EXPECT_EQ(ItemInfoPopup::ShownItem(), first);
  pointer.Click(Pointer::CentreOf(*tiles[1]));
  EXPECT_EQ(ItemInfoPopup::ShownItem(), second);
  pointer.Click(Pointer::CentreOf(*tiles[1]));
  EXPECT_EQ(ItemInfoPopup::ShownItem(), nullptr);
  // One trigger for each of the three taps: opening the first item, moving to the second and
  // closing it.
  EXPECT_EQ(dismissed, 3);
  // Closing the menu leaves no popup behind.
  pointer.Click(Pointer::CentreOf(*tiles[0]));
  pointer.Click(In("Close"));
  EXPECT_FALSE(ItemInfoPopup::Active());
}

// Every page of the menu, the hero details and an item popup, at the smallest and largest screens,
// a phone held upright, and each interface scale: each text fits its box, the window's parts do not
// overlap and nothing lies off the screen.
TEST_F(MenuTest, PagesHoldOnEveryScreenAndScale) {
  const Vec2 screens[] = {{800, 450}, {1280, 720}, {2560, 1440}, {390, 844}};
  struct Box {
    Vec2 low, high;
  };
  auto boxOf = [](const Object& object) {
    // Corners 0 and 2 are the bottom left and top right, which describe the whole box as long as
    // it is not rotated.
    std::array<Vec3, 4> c = object.GetComponent<RectTransform>()->WorldCorners();
    return Box{Vec2(c[0]), Vec2(c[2])};
  };
  auto overlap = [](const Box& a, const Box& b) {
    // Boxes may touch or cross by up to half a unit, which absorbs rounding. If a ends at 100 and
    // b starts at 99.7, the test is 99.7 < 99.5, so they do not overlap.
    return a.low.x < b.high.x - 0.5f && b.low.x < a.high.x - 0.5f && a.low.y < b.high.y - 0.5f &&
           b.low.y < a.high.y - 0.5f;
  };
  auto check = [&](Object& root, Vec2 screen, const std::string& where) {
    for (tamsel::Text* text : root.GetComponentsInChildren<tamsel::Text>()) {
      if (text->text.empty() || !text->GetObject().ActiveInHierarchy()) continue;
      const Vec2 size = text->GetObject().GetComponent<RectTransform>()->Rect().size;
      std::string what = where + " " + text->GetObject().GetName() + " \"" + text->text + "\"";
      // Wrapped text keeps its width and grows downwards, so its height is what can overflow; a
      // single line overflows sideways.
      if (text->wrap) {
        EXPECT_LE(text->PreferredHeight(), size.y + 1) << what;
      } else {
        EXPECT_LE(text->PreferredWidth(), size.x + 1) << what;
      }
      Box box = boxOf(text->GetObject());
      bool scrolled = text->GetObject().GetComponentInParent<ScrollRect>() != nullptr;
      // Text inside a scroll area may rightly lie beyond the screen until scrolled to, so it is
      // checked for fit but not for position.
      if (scrolled) continue;
      EXPECT_GE(box.low.x, -0.5f) << what;
      EXPECT_GE(box.low.y, -0.5f) << what;
      EXPECT_LE(box.high.x, screen.x + 0.5f) << what;
      EXPECT_LE(box.high.y, screen.y + 0.5f) << what;
    }
  };
  const std::string popup = "Interface/ItemPopup";
  for (Vec2 screen : screens) {
    for (int scale = 0; scale < 3; ++scale) {
      std::string where = std::to_string(static_cast<int>(screen.x)) + "x" +
                          std::to_string(static_cast<int>(screen.y)) + " scale " +
                          std::to_string(scale);
      SCOPED_TRACE(where);
      host().screenSize = screen;
      Settings::Scale().SetValue(scale);
      Step(2);
      // The menu stays open from one pass to the next, so it is opened only on the first.
      if (!Menu::Active()) OpenMenu();
      Object& window = *scene().Find(MenuWindow);
      for (const char* a : {"Heading", "Close", "Tabs", "Pages"}) {
        for (const char* b : {"Heading", "Close", "Tabs", "Pages"}) {
          // Takes each pair once and skips a part paired with itself, which leaves 6 comparisons
          // for the four names.
          if (std::string(a) < b) {
            EXPECT_FALSE(overlap(boxOf(*window.FindChild(a)), boxOf(*window.FindChild(b))))
                << a << " and " << b;
          }
        }
      }
      for (const char* tab : {"Heroes", "Items", "Abilities", "Settings"}) {
        OpenTab(tab);
        Step(2);
        check(window, screen, where + " " + tab);
      }
      OpenTab("Heroes");
      // Pressing the element while its list is open would close it, so it is pressed only when the
      // list is hidden.
      if (!Shown(In("Pages/Heroes/HeroList"))) pointer.Click(In("Pages/Heroes/Elements/Fire"));
      Step(2);
      EXPECT_FALSE(overlap(boxOf(*scene().Find(In("Pages/Heroes/Elements"))),
                           boxOf(*scene().Find(In("Pages/Heroes/HeroList")))));
      // Every hero card lies inside the page, clear of the elements.
      const Box page = boxOf(*scene().Find(In("Pages")));
      for (Object* card : HeroButtons()) {
        const Box box = boxOf(*card);
        EXPECT_TRUE(box.low.x >= page.low.x - 0.5f && box.high.x <= page.high.x + 0.5f &&
                    box.low.y >= page.low.y - 0.5f && box.high.y <= page.high.y + 0.5f)
            << where << " a hero card leaves the page";
        EXPECT_FALSE(overlap(box, boxOf(*scene().Find(In("Pages/Heroes/Elements"))))) << where;
      }
      pointer.Click(Pointer::CentreOf(*HeroButtons().at(0)));
      Step(2);
      check(*scene().Find(Window), screen, where + " details");
      pointer.Click(std::string(Window) + "/Close");

      OpenTab("Items");
      // The first and last tiles are the two ends of the scroll range, where a popup has the least
      // room on one side.
      for (Object* tile : {ItemTiles().front(), ItemTiles().back()}) {
        TapTile(*tile);
        Step(2);
        ASSERT_TRUE(ItemInfoPopup::Active());
        Box box = boxOf(*scene().Find(popup));
        EXPECT_GE(box.low.x, -0.5f);
        EXPECT_GE(box.low.y, -0.5f);
        EXPECT_LE(box.high.x, screen.x + 0.5f);
        EXPECT_LE(box.high.y, screen.y + 0.5f);
        check(*scene().Find(popup), screen, where + " popup");
        // A second tap on the same tile closes the popup, so the next tile or screen size starts
        // without one.
        pointer.Click(Pointer::CentreOf(*tile));
      }
    }
  }
}

}  // namespace
}  // namespace tamsel::testing
