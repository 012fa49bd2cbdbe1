// Layout widgets: popups placed by screen quadrant at any window size, animated panels, the
// interface scale, a second place for a phone held upright, followers kept on the screen, the
// speed button and the strip across the top.

#include <array>
#include <string>

#include "framework/events/named_trigger.h"
#include "framework/values/meta_reader.h"
#include "interface/interface_run.h"
#include "interface/layout/popup_widgets.h"
#include "interface/layout/quadrant_positioner.h"
#include "interface/layout/speed_button.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tamsel::testing {
namespace {

void ExpectVec2(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class LayoutTest : public InterfaceRun {
 protected:
  /// A canvas at 1:1 with the screen, a small button and a closed popup with an anchor span.
  void BuildScreen() {
    scene().BeginBuild();
    Object& canvasObject = scene().CreateObject("Screen");
    canvasObject.AddComponent<RectTransform>();
    canvas = &canvasObject.AddComponent<Canvas>();
    Object& element = scene().CreateObject("Opener", &canvasObject);
    opener = &element.AddComponent<RectTransform>();
    opener->anchorMin = opener->anchorMax = Vec2(0);
    opener->pivot = Vec2(0);
    opener->sizeDelta = Vec2(40, 20);
    Object& popupObject = scene().CreateObject("Popup", &canvasObject);
    popup = &popupObject.AddComponent<RectTransform>();
    popup->anchorMin = Vec2(0.1f, 0.2f);
    popup->anchorMax = Vec2(0.4f, 0.5f);
    popup->sizeDelta = Vec2(0);
    positioner = &popupObject.AddComponent<QuadrantPositioner>();
    scene().EndBuild();
  }

  /// Puts the opener's lower-left corner at a pixel of a screen of `size`.
  void PlaceOpener(Vec2 size, Vec2 pixel) {
    host().screenSize = size;
    canvas->referenceResolution = size;
    opener->anchoredPosition = pixel;
    Step();
  }

  Canvas* canvas = nullptr;
  RectTransform* opener = nullptr;
  RectTransform* popup = nullptr;
  QuadrantPositioner* positioner = nullptr;
};

TEST_F(LayoutTest, PopupOpensTowardsTheMostRoomOfTheScreenAsItIsNow) {
  BuildScreen();
  const Vec2 span(0.3f, 0.3f);
  struct Case {
    const char* what;
    Vec2 screen, pixel;
    Vec2 pivot;
    Vec2 corner;  // of the opener, in pixels from its lower-left
  };
  // The same pixel lies in the top-right of a small window and the bottom-left of a large one.
  const Case cases[] = {
      {"small window, top right", {1000, 500}, {850, 420}, {1, 1}, {40, 0}},
      {"large window, bottom left", {2000, 1000}, {850, 420}, {0, 0}, {0, 20}},
      {"large window, top left", {2000, 1000}, {100, 900}, {0, 1}, {0, 0}},
      {"large window, bottom right", {2000, 1000}, {1800, 100}, {1, 0}, {40, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceOpener(c.screen, c.pixel);
    positioner->Activate(*opener);
    EXPECT_TRUE(positioner->Active());
    Vec2 anchor = (c.pixel + c.corner) / c.screen;
    ExpectVec2(popup->pivot, c.pivot);
    ExpectVec2(popup->anchorMin, Vec2(c.pivot.x == 1 ? anchor - span : anchor));
    ExpectVec2(popup->anchorMax, Vec2(c.pivot.x == 0 ? anchor + span : anchor));
    positioner->Deactivate();
  }
}

TEST_F(LayoutTest, ClosedPopupSlidesAScreenAwayOnce) {
  BuildScreen();
  struct Case {
    float anchorY, slidTo;
  };
  for (Case c : {Case{0.5f, 1.5f}, Case{0.49f, -0.51f}}) {
    SCOPED_TRACE(c.anchorY);
    PlaceOpener({1000, 500}, {100, 100});
    positioner->Activate(*opener);
    popup->anchorMin.y = c.anchorY;
    positioner->Deactivate();
    EXPECT_FALSE(positioner->Active());
    EXPECT_NEAR(popup->anchorMin.y, c.slidTo, 1e-5f);
    EXPECT_NEAR(popup->anchorMax.y, c.slidTo + 0.3f, 1e-5f);
    positioner->Deactivate();
    EXPECT_NEAR(popup->anchorMin.y, c.slidTo, 1e-5f);
  }
}

TEST_F(LayoutTest, ToggleButtonOpensItsPopupBesideItAndASecondTapClosesIt) {
  BuildScreen();
  PlaceOpener({1000, 500}, {100, 100});
  Object& popupObject = popup->GetObject();
  popupObject.SetActive(false);
  // What a popup's data does on "dismissPopups".
  int dismissed = 0;
  Disposable closes = ENamedTrigger::Subscribe(Name("dismissPopups"), [&](const MemberPtr&) {
    ++dismissed;
    positioner->Deactivate();
    popupObject.SetActive(false);
  });
  Button& button = opener->GetObject().AddComponent<Button>();
  auto& toggle = opener->GetObject().AddComponent<TogglePopupButton>();
  toggle._popup = Ref<Object>(&popupObject);
  button.onClick.Invoke();
  EXPECT_TRUE(popupObject.ActiveSelf());
  EXPECT_TRUE(positioner->Active());
  ExpectVec2(popup->pivot, Vec2(0, 0));  // room up and to the right
  button.onClick.Invoke();
  EXPECT_FALSE(popupObject.ActiveSelf());
  EXPECT_EQ(dismissed, 2);
}

TEST_F(LayoutTest, PivotClosesAShareOfTheGapEachRealFrameAndRests) {
  scene().BeginBuild();
  Object& panel = scene().CreateObject("Panel");
  auto& rect = panel.AddComponent<RectTransform>();
  rect.anchorMin = Vec2(0, 0);
  rect.anchorMax = Vec2(0.5f, 1);
  auto& pivot = panel.AddComponent<Pivot>();
  pivot.type = Pivot::Type::Anchor;
  pivot.axis = Pivot::Axis::X;
  pivot.inactiveValue = 0;
  pivot.activeValue = 1;
  scene().EndBuild();
  Step();
  Time::SetScale(0);  // menus move while the game stands still
  auto context = Context::Make(nullptr, nullptr);
  context->Data()[Name("metaValue")] = Any(true);
  pivot.ActivationChanged(context);
  Step(1, 0.02f);
  EXPECT_NEAR(rect.anchorMin.x, 0.2f, 1e-5f);
  EXPECT_NEAR(rect.anchorMax.x, 0.7f, 1e-5f);  // the span is kept
  Step(1, 0.02f);
  EXPECT_NEAR(rect.anchorMin.x, 0.36f, 1e-5f);
  Step(60, 0.02f);
  EXPECT_FALSE(pivot.Moving());
  EXPECT_NEAR(rect.anchorMin.x, 1, 0.001f);
  EXPECT_NE(rect.anchorMin.x, 1.0f);                         // not snapped
  pivot.ActivationChanged(Context::Make(nullptr, nullptr));  // no value: inactive
  EXPECT_TRUE(pivot.Moving());
  Time::SetScale(1);
}

TEST_F(LayoutTest, InnerScalerFillsItsParentAtTheChosenScale) {
  Object& panel = scene().CreateObject("Inner");
  auto& rect = panel.AddComponent<RectTransform>();
  panel.AddComponent<InnerScaler>();
  Settings::Scale().SetValue(1);  // 0.8
  Step();
  EXPECT_FLOAT_EQ(panel.transform.LocalScale().x, 0.8f);
  ExpectVec2(rect.anchorMin, Vec2(-0.125f));
  ExpectVec2(rect.anchorMax, Vec2(1.125f));
  Settings::Scale().SetValue(0);
  EXPECT_FLOAT_EQ(panel.transform.LocalScale().x, 1);
  ExpectVec2(rect.anchorMin, Vec2(0));
}

TEST_F(LayoutTest, UprightPlacementTakesItsPlaceOnATallScreenAndGivesItBackWhenItTurns) {
  BuildScreen();
  scene().BeginBuild();
  Object& panelObject = scene().CreateObject("Strip", &canvas->GetObject());
  auto& rect = panelObject.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = Vec2(0.5f, 1);
  rect.pivot = Vec2(0.5f, 1);
  rect.anchoredPosition = Vec2(0, -10);
  rect.sizeDelta = Vec2(760, 72);
  auto& upright = panelObject.AddComponent<UprightPlacement>();
  upright.anchorMin = upright.anchorMax = upright.pivot = Vec2(0, 1);
  upright.anchoredPosition = Vec2(8, -8);
  upright.sizeDelta = Vec2(700, 72);
  upright.scale = 0.75f;
  scene().EndBuild();
  struct Case {
    Vec2 screen;
    bool upright;
  };
  // Wide, upright, wide again and upright again: each turn applies the whole place.
  for (Case c : {Case{{1280, 720}, false}, Case{{390, 844}, true}, Case{{800, 450}, false},
                 Case{{720, 1280}, true}}) {
    SCOPED_TRACE(c.screen.x);
    PlaceOpener(c.screen, {0, 0});
    Step();
    EXPECT_EQ(upright.Upright(), c.upright);
    ExpectVec2(rect.pivot, c.upright ? Vec2(0, 1) : Vec2(0.5f, 1));
    ExpectVec2(rect.anchorMin, c.upright ? Vec2(0, 1) : Vec2(0.5f, 1));
    ExpectVec2(rect.anchoredPosition, c.upright ? Vec2(8, -8) : Vec2(0, -10));
    ExpectVec2(rect.sizeDelta, c.upright ? Vec2(700, 72) : Vec2(760, 72));
    EXPECT_FLOAT_EQ(panelObject.transform.LocalScale().x, c.upright ? 0.75f : 1);
  }
}

TEST_F(LayoutTest, KeepOnScreenShiftsAFollowerInsideTheEdgesAndBackAsItReturns) {
  BuildScreen();
  scene().BeginBuild();
  // A root that follows something on the field, with a panel hanging above it, as the hero
  // display is built.
  Object& followerObject = scene().CreateObject("Follower", &canvas->GetObject());
  auto& follower = followerObject.AddComponent<RectTransform>();
  follower.anchorMin = follower.anchorMax = Vec2(0);
  follower.sizeDelta = Vec2(0);
  Object& panelObject = scene().CreateObject("Summary", &followerObject);
  auto& panel = panelObject.AddComponent<RectTransform>();
  panel.anchorMin = panel.anchorMax = Vec2(0.5f);
  panel.pivot = Vec2(0.5f, 0);
  panel.anchoredPosition = Vec2(0, 64);
  panel.sizeDelta = Vec2(200, 60);
  panelObject.AddComponent<KeepOnScreen>().margin = 8;
  scene().EndBuild();
  PlaceOpener({1000, 500}, {0, 0});
  struct Case {
    const char* what;
    Vec2 at;     // the follower's point on the screen
    Vec2 shift;  // of the panel from its own place
  };
  const Case cases[] = {
      {"in the middle", {500, 250}, {0, 0}},
      {"at the left edge", {20, 250}, {88, 0}},  // half its width and the margin in
      {"in the top right corner", {990, 420}, {-98, -52}},
      {"back in the middle", {500, 250}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    follower.anchoredPosition = c.at;
    // A frame to lay out where the follower went, another to shift and lay out again.
    Step(3);
    ExpectVec2(panel.anchoredPosition, Vec2(0, 64) + c.shift);
    std::array<Vec3, 4> corners = panel.WorldCorners();
    EXPECT_GE(corners[0].x, 8 - 0.01f);
    EXPECT_LE(corners[2].x, 1000 - 8 + 0.01f);
    EXPECT_LE(corners[2].y, 500 - 8 + 0.01f);
  }
  // Other code moving the panel itself moves the place it is kept from.
  follower.anchoredPosition = Vec2(500, 250);
  panel.anchoredPosition = Vec2(30, 64);
  Step(3);
  ExpectVec2(panel.anchoredPosition, Vec2(30, 64));
}

TEST_F(LayoutTest, SpeedButtonCyclesTheGameSpeedAndIsKept) {
  BeginRun();
  Object& object = Instantiate(Resources::Template("interface/speed_button"), hudInner);
  scene().EndBuild();
  Step();
  auto& speed = *object.GetComponent<SpeedButton>();
  const Text& label = *speed.label;
  EXPECT_EQ(label.text, "1x");
  std::string shown;
  for (int press = 0; press < 3; ++press) {
    object.GetComponent<Button>()->onClick.Invoke();
    shown += label.text + " " + std::to_string(Time::Scale()).substr(0, 3) + ";";
  }
  EXPECT_EQ(shown, "1.5x 1.5;2x 2.0;1x 1.0;");
}

TEST_F(LayoutTest, TopStripShowsTheRunsNumbers) {
  BeginRun();
  Object& strip = Instantiate(Resources::Template("interface/hud_strip/strip"), hudInner);
  scene().EndBuild();
  Step();
  auto text = [&](const char* path) {
    Object* at = &strip;
    for (const char* part : {path, "Value"}) {
      Object* next = nullptr;
      for (Object* child : at->Children())
        if (child->GetName() == part) next = child;
      if (!next) return std::string("missing ") + part;
      at = next;
    }
    return at->GetComponent<Text>()->text;
  };
  OSetMeta::Do(TamselGameController::HM(), Name("waveNumber"), Any(4));
  EXPECT_EQ(text("Gold"), "100");
  EXPECT_EQ(text("Life"), "20");
  EXPECT_EQ(text("Population"), "0/8");
  EXPECT_EQ(text("Wave"), "Wave 5");  // the index counts from 0, the player from 1
}

}  // namespace
}  // namespace tamsel::testing
