// The interface of a run at the smallest and largest screens, a phone held upright and each
// interface scale: the top strip, the wave preview, the offer bar, the buttons in the corners, the
// inventory with its shop, the hero display, the target bar and the popups. Each text fits its box,
// the panels keep apart, nothing lies off the screen and a press on a button reaches that button.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/offers/available_hero_controller.h"
#include "interface/hero_info/hero_info_popup.h"
#include "interface/items/item_info_popup.h"
#include "interface/items/item_switcher.h"
#include "item_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace tamsel::testing {
namespace {

struct Box {
  Vec2 low, high;
};

Box BoxOf(const Object& object) {
  std::array<Vec3, 4> c = object.GetComponent<RectTransform>()->WorldCorners();
  return Box{Vec2(c[0]), Vec2(c[2])};
}

bool Overlap(const Box& a, const Box& b) {
  return a.low.x < b.high.x - 0.5f && b.low.x < a.high.x - 0.5f && a.low.y < b.high.y - 0.5f &&
         b.low.y < a.high.y - 0.5f;
}

class RunLayoutTest : public ItemInterfaceTest {
 protected:
  static Object& Offer() { return *Find("Interface/Hud/OfferBar/Row")->Child(0); }
  /// Fills the offer bar up to the most offers it can hold.
  void FillOffers() {
    auto& offers = AvailableHeroController::AvailableHeroes();
    while (offers.Count() < static_cast<size_t>(TamselGameController::Get().maxAvailableHeroes))
      offers.Add(HeroDataRef{Name("gladiator_1")});
    Step(2);
  }

  static Object& At(const std::string& path) {
    Object* object = Find(path);
    if (!object) ADD_FAILURE() << "nothing at " << path;
    return object ? *object : *Find("Interface");
  }

  void ExpectOnScreen(const Object& object, const std::string& what) {
    Box box = BoxOf(object);
    Vec2 screen = host().screenSize;
    EXPECT_GE(box.low.x, -0.5f) << what;
    EXPECT_GE(box.low.y, -0.5f) << what;
    EXPECT_LE(box.high.x, screen.x + 0.5f) << what;
    EXPECT_LE(box.high.y, screen.y + 0.5f) << what;
  }

  /// Every shown text under `root` fits its box and, unless it scrolls, lies on the screen.
  void ExpectTextsFit(Object& root, const std::string& where) {
    for (tamsel::Text* text : root.GetComponentsInChildren<tamsel::Text>()) {
      if (text->text.empty() || !text->GetObject().ActiveInHierarchy()) continue;
      const Vec2 size = text->GetObject().GetComponent<RectTransform>()->Rect().size;
      std::string what = where + " " + text->GetObject().GetName() + " \"" + text->text + "\"";
      if (text->wrap) {
        EXPECT_LE(text->PreferredHeight(), size.y + 1) << what;
      } else {
        EXPECT_LE(text->PreferredWidth(), size.x + 1) << what;
      }
      if (!text->GetObject().GetComponentInParent<ScrollRect>())
        ExpectOnScreen(text->GetObject(), what);
    }
  }

  /// The named panels are on the screen and no two of them overlap.
  void ExpectApart(const std::vector<std::string>& paths, const std::string& where) {
    for (size_t i = 0; i < paths.size(); ++i) {
      ExpectOnScreen(At(paths[i]), where + " " + paths[i]);
      for (size_t j = i + 1; j < paths.size(); ++j) {
        EXPECT_FALSE(Overlap(BoxOf(At(paths[i])), BoxOf(At(paths[j]))))
            << where << ": " << paths[i] << " and " << paths[j];
      }
    }
  }

  /// What a press at the centre of `object` would reach is the object or a part of it.
  void ExpectPressLands(Object& object, const std::string& what) {
    std::vector<RaycastResult> hits;
    EventSystem::Find()->RaycastAll(Pointer::CentreOf(object), hits);
    ASSERT_FALSE(hits.empty()) << what << ": nothing under its centre";
    Object* hit = hits.front().object.Get();
    bool within = false;
    for (Object* at = hit; at && !within; at = at->Parent()) within = at == &object;
    EXPECT_TRUE(within) << what << ": a press reaches " << (hit ? hit->GetName() : "nothing");
  }

  /// On a phone held upright at the full interface scale, a press target takes a thumb.
  static bool ForThumbs(Vec2 screen, int scale) { return screen.y > screen.x && scale == 0; }
  static void ExpectThumbSized(const Object& object, const std::string& what) {
    Box box = BoxOf(object);
    EXPECT_GE(box.high.x - box.low.x, 44) << what << " is too narrow for a thumb";
    EXPECT_GE(box.high.y - box.low.y, 44) << what << " is too low for a thumb";
  }
  /// The text's letters stand at least `pixels` tall on the screen.
  static void ExpectReadable(const Object& object, float pixels, const std::string& what) {
    const auto* text = object.GetComponent<tamsel::Text>();
    ASSERT_TRUE(text) << what;
    const float onScreen = (BoxOf(object).high.y - BoxOf(object).low.y) /
                           object.GetComponent<RectTransform>()->Rect().size.y;
    EXPECT_GE(text->fontSize * onScreen, pixels) << what;
  }

  /// Sets the screen and the interface scale, and lets the layout follow.
  std::string Use(Vec2 screen, int scale) {
    host().screenSize = screen;
    Settings::Scale().SetValue(scale);
    Step(4);
    return std::to_string(static_cast<int>(screen.x)) + "x" +
           std::to_string(static_cast<int>(screen.y)) + " scale " + std::to_string(scale);
  }

  static constexpr std::array<Vec2, 4> Screens{{{800, 450}, {1280, 720}, {2560, 1440}, {390, 844}}};
};

// The field as a run opens, with the inventory open: the strip, the waves to come, the first
// hint, the offers, the bag and its panel, the buttons at the lower right and the menu button;
// then the end of the run over it all.
TEST_F(RunLayoutTest, TheRunsPanelsHoldOnEveryScreenAndScale) {
  Give("stat/rusty_sword");
  FillOffers();
  for (Vec2 screen : Screens) {
    for (int scale = 0; scale < 3; ++scale) {
      std::string where = Use(screen, scale);
      SCOPED_TRACE(where);
      ExpectApart(
          {"Interface/Hud/TopStrip", "Interface/Hud/WavePreview/Current",
           "Interface/Hud/WavePreview/Coming", "Interface/Hud/Hint", "Interface/Hud/OfferBar",
           "Interface/Hud/Items/Inventory/Panel", "Interface/Hud/Items/Inventory/Bag",
           "Interface/Hud/Controls/ElementLevel", "Interface/Hud/Controls/Speed",
           "Interface/Hud/Controls/StartWave", "Interface/Corner/MenuButton"},
          where);
      // All eight offers, the most the bar holds, stay inside it.
      Box bar = BoxOf(At("Interface/Hud/OfferBar"));
      for (Object* offer : At("Interface/Hud/OfferBar/Row").Children()) {
        Box box = BoxOf(*offer);
        EXPECT_TRUE(box.low.x >= bar.low.x && box.high.x <= bar.high.x) << where;
        ExpectPressLands(*offer, where + " offer");
        if (ForThumbs(screen, scale)) ExpectThumbSized(*offer, where + " offer");
      }
      if (ForThumbs(screen, scale)) {
        for (const char* counter : {"Gold", "Life", "Population", "Wave"})
          ExpectReadable(At(std::string("Interface/Hud/TopStrip/") + counter + "/Value"), 14,
                         where + " " + counter);
      }
      for (const char* path :
           {"Interface/Hud/TopStrip", "Interface/Hud/WavePreview", "Interface/Hud/Hint",
            "Interface/Hud/Controls", "Interface/Hud/Items/Inventory"})
        ExpectTextsFit(At(path), where);
      for (const char* path :
           {"Interface/Hud/Items/Inventory/Bag", "Interface/Hud/Controls/ElementLevel",
            "Interface/Hud/Controls/Speed", "Interface/Corner/MenuButton",
            "Interface/Hud/Items/Inventory/Panel/Shop/Common",
            "Interface/Hud/Items/Inventory/Panel/Shop/Epic"})
        ExpectPressLands(At(path), where + " " + path);

      // The end of a run, as the scene shows it over everything.
      Object& end = At("Interface/GameOver");
      end.SetActive(true);
      Step(2);
      ExpectOnScreen(At("Interface/GameOver/Panel"), where + " game over");
      ExpectTextsFit(end, where + " game over");
      for (const char* button : {"PlayAgain", "Title"})
        ExpectPressLands(At(std::string("Interface/GameOver/Panel/") + button), where + button);
      end.SetActive(false);
      Step();
    }
  }
}

// A selected hero with the widest row of buttons (the Blacksmith's target picker, sell and
// upgrade) and every item slot filled, the target bar it opens, an offer's popup, an item's popup
// and the switcher for one copy too many; none of them over the run's panels, and on a phone held
// upright every button and slot a thumb's size.
TEST_F(RunLayoutTest, TheHeroDisplayAndThePopupsHoldOnEveryScreenAndScale) {
  HeroBase& smith = Place("blacksmith_1", Vec2(560, 380));
  while (smith.Items().Count() < static_cast<size_t>(smith.itemLimit)) {
    Give("stat/amulet_of_greed")->AssignTo(&smith);
    Step();
  }
  Copy sword = Give("stat/rusty_sword");
  for (Vec2 screen : Screens) {
    for (int scale = 0; scale < 3; ++scale) {
      std::string where = Use(screen, scale);
      SCOPED_TRACE(where);
      // A second click on the hero would let it go.
      Object& hud = At("Interface/HeroHUD");
      if (!hud.ActiveInHierarchy()) ClickHero(smith);
      ASSERT_TRUE(hud.ActiveInHierarchy()) << where;
      ExpectApart({"Interface/HeroHUD/Summary", "Interface/HeroHUD/Buttons/TargetPicker",
                   "Interface/HeroHUD/Buttons/Sell", "Interface/HeroHUD/Buttons/Upgrade",
                   "Interface/HeroHUD/Items"},
                  where + " hero display");
      ExpectTextsFit(hud, where + " hero display");
      for (const char* button : {"Sell", "Upgrade", "TargetPicker"}) {
        Object& press = At(std::string("Interface/HeroHUD/Buttons/") + button);
        ExpectPressLands(press, where + button);
        if (ForThumbs(screen, scale)) ExpectThumbSized(press, where + button);
      }
      if (ForThumbs(screen, scale)) {
        for (Object* tile : At("Interface/HeroHUD/Items").Children())
          ExpectThumbSized(*tile, where + " item slot");
      }

      pointer.Click(Pointer::CentreOf(At("Interface/HeroHUD/Buttons/TargetPicker")));
      Step(20);
      Object& targeting = At("Interface/Targeting/Panel");
      ASSERT_TRUE(targeting.ActiveInHierarchy()) << where;
      ExpectOnScreen(targeting, where + " target bar");
      for (const char* preview : {"Current", "Coming"}) {
        EXPECT_FALSE(Overlap(BoxOf(targeting),
                             BoxOf(At(std::string("Interface/Hud/WavePreview/") + preview))))
            << where << ": the target bar covers the wave preview";
      }
      ExpectTextsFit(targeting, where + " target bar");
      ExpectPressLands(At("Interface/Targeting/Panel/Cancel"), where + " target bar cancel");
      if (ForThumbs(screen, scale)) {
        for (const char* button : {"Confirm", "Cancel"})
          ExpectThumbSized(At(std::string("Interface/Targeting/Panel/") + button),
                           where + " target bar " + button);
      }
      pointer.Click("Interface/Targeting/Panel/Cancel");
      Step(20);

      pointer.Click(Pointer::CentreOf(Offer()));
      Step(20);
      ASSERT_TRUE(HeroInfoPopup::Active()) << where;
      ExpectOnScreen(At("Interface/HeroInfo/Popup"), where + " offer popup");
      ExpectTextsFit(At("Interface/HeroInfo/Popup"), where + " offer popup");
      pointer.Click(Pointer::CentreOf(Offer()));
      Step(20);

      pointer.Click(TileOf(InventoryTiles(), sword));
      Step(20);
      ASSERT_TRUE(ItemInfoPopup::Active()) << where;
      ExpectOnScreen(At("Interface/ItemPopup"), where + " item popup");
      ExpectTextsFit(At("Interface/ItemPopup"), where + " item popup");
      pointer.Click(TileOf(InventoryTiles(), sword));
      Step(20);

      // One more copy for the full hero brings the switcher down under the strip.
      ItemSwitcher::Activate(nullptr, &smith, sword);
      Step(40);
      Object& switcher = At("Interface/Hud/Items/SwitcherRoom/Lift/Switcher");
      ExpectOnScreen(switcher, where + " switcher");
      ExpectTextsFit(switcher, where + " switcher");
      for (const char* panel :
           {"TopStrip", "WavePreview/Current", "WavePreview/Coming", "OfferBar", "Controls"}) {
        EXPECT_FALSE(Overlap(BoxOf(switcher), BoxOf(At(std::string("Interface/Hud/") + panel))))
            << where << ": the switcher and " << panel;
      }
      if (ForThumbs(screen, scale))
        ExpectThumbSized(At("Interface/Hud/Items/SwitcherRoom/Lift/Switcher/Cancel"),
                         where + " switcher cancel");
      ExpectPressLands(At("Interface/Hud/Items/SwitcherRoom/Lift/Switcher/Cancel"),
                       where + " switcher cancel");
      pointer.Click("Interface/Hud/Items/SwitcherRoom/Lift/Switcher/Cancel");
      Step(40);
      ASSERT_FALSE(ItemSwitcher::Active) << where;
    }
  }
}

}  // namespace
}  // namespace tamsel::testing
