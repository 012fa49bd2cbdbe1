#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace tamsel {
namespace {

std::vector<std::string> g_pointerLog;

/// Logs every pointer hook it gets as "object.Hook".
class PointerListener final : public Component {
 public:
  void PointerEnter(PointerEvent& e) override { Log("Enter", e); }
  void PointerExit(PointerEvent& e) override { Log("Exit", e); }
  void PointerDown(PointerEvent& e) override { Log("Down", e); }
  void PointerUp(PointerEvent& e) override { Log("Up", e); }
  void PointerClick(PointerEvent& e) override { Log("Click", e); }
  void BeginDrag(PointerEvent& e) override { Log("BeginDrag", e); }
  void Drag(PointerEvent& e) override { Log("Drag", e); }
  void EndDrag(PointerEvent& e) override { Log("EndDrag", e); }
  void Scroll(PointerEvent& e) override { Log("Scroll", e); }
  void Log(const char* hook, PointerEvent& e) {
    g_pointerLog.push_back(GetObject().GetName() + "." + hook);
  }
};

/// Hears clicks only, to show that each kind of event climbs on its own.
class ClickOnly final : public Component {
 public:
  void PointerClick(PointerEvent& e) override {
    g_pointerLog.push_back(GetObject().GetName() + ".Click");
  }
};

class Thrower final : public Component {
 public:
  void PointerDown(PointerEvent& e) override { throw InvalidOperationError("broken"); }
};

/// Colliders for the picker seam: every point hits the listed objects, nearest first.
class FakePicker final : public PointerPicker {
 public:
  void PickAll(Vec2 screenPoint, std::vector<PickHit>& out) override {
    for (Object* object : objects) out.push_back(PickHit{object, Vec3(screenPoint, 5), 5});
  }
  std::vector<Object*> objects;
};

using Log = std::vector<std::string>;

class Events : public testing::UiTest {
 protected:
  Events() {
    g_pointerLog.clear();
    panel = &Box(*canvasObject, "panel", Vec2(100, 100), Vec2(400, 300));
    button = &Box(panel->GetObject(), "button", Vec2(10, 10), Vec2(100, 50));
    panel->GetObject().AddComponent<PointerListener>();
    Step();
  }
  Log Take() { return std::exchange(g_pointerLog, {}); }
  void Tap(Vec2 p) {
    Press(p);
    Release(p);
    Step(2);
  }
  RectTransform* panel;
  RectTransform* button;
};

TEST_F(Events, EventsClimbToTheFirstHandlerAndEnterExitFollowTheHierarchy) {
  Object& b = button->GetObject();
  b.AddComponent<ClickOnly>();
  Move(Vec2(20, 20));  // outside everything
  Step();
  Move(Vec2(120, 120));  // on the button, inside the panel
  Step();
  EXPECT_EQ(Take(), (Log{"panel.Enter"}));
  Tap(Vec2(120, 120));
  EXPECT_EQ(Take(), (Log{"panel.Down", "panel.Up", "button.Click"}));
  Move(Vec2(300, 300));  // still on the panel: no exit for it
  Step();
  EXPECT_EQ(Take(), Log{});
  Move(Vec2(700, 700));
  Step();
  EXPECT_EQ(Take(), (Log{"panel.Exit"}));
}

TEST_F(Events, AClickNeedsTheReleaseOverTheSameHandlerAndNoDrag) {
  struct Case {
    const char* what;
    Vec2 release;
    float threshold;
    Log log;
  };
  const Case cases[] = {
      {"in place", {120, 120}, 10, {"panel.Down", "panel.Up", "panel.Click"}},
      {"moved under the threshold", {125, 125}, 10, {"panel.Down", "panel.Up", "panel.Click"}},
      {"dragged past it",
       {160, 120},
       10,
       {"panel.Down", "panel.BeginDrag", "panel.Drag", "panel.Up", "panel.EndDrag"}},
      {"wide threshold", {160, 120}, 100, {"panel.Down", "panel.Up", "panel.Click"}},
  };
  for (const Case& c : cases) {
    events.dragThreshold = c.threshold;
    Move(Vec2(120, 120));
    Step();
    Take();
    Press(Vec2(120, 120));
    Step();
    Move(c.release);
    Step();
    Release(c.release);
    Step();
    EXPECT_EQ(Take(), c.log) << c.what;
  }
}

TEST_F(Events, APressAndReleaseQueuedTogetherStillClickButtonsInTwoFrames) {
  auto& b = button->GetObject().AddComponent<Button>();
  int clicks = 0;
  Disposable listening = b.onClick.Add([&] { ++clicks; });
  Press(Vec2(120, 120));
  Release(Vec2(120, 120));
  Step();
  EXPECT_TRUE(events.Pressed());
  EXPECT_EQ(clicks, 0);
  Step();
  EXPECT_EQ(clicks, 1);

  b.interactable = false;
  Tap(Vec2(120, 120));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b.CurrentState(), Button::State::Disabled);
  Step();
  EXPECT_EQ(button->GetObject().GetComponent<Image>()->Tint(), b.disabledColor);

  b.interactable = true;
  listening.Dispose();
  Tap(Vec2(120, 120));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Events, DragGoesOnOutsideTheWidgetWithEnterAndExitOnTheWay) {
  Move(Vec2(120, 120));
  Step();
  Take();
  Press(Vec2(120, 120));
  Step();
  Move(Vec2(900, 120));  // off the panel, still dragging it
  Step();
  Move(Vec2(950, 130));
  Step();
  Release(Vec2(950, 130));
  Step();
  EXPECT_EQ(Take(), (Log{"panel.Down", "panel.Exit", "panel.BeginDrag", "panel.Drag", "panel.Drag",
                         "panel.Up", "panel.EndDrag"}));
}

TEST_F(Events, TopmostWidgetWinsByCanvasOrderSiblingsClipsAndRaycastFlag) {
  RectTransform& cover = Box(*canvasObject, "cover", Vec2(100, 100), Vec2(50, 50));
  cover.GetObject().SetLayer(5);
  Object& topObject = scene().CreateObject("top");
  auto& top = topObject.AddComponent<Canvas>();
  top.referenceResolution = Vec2(1280, 720);
  top.sortingOrder = 1;
  RectTransform& overlay = Box(topObject, "overlay", Vec2(0), Vec2(130, 130));
  FakePicker picker;
  Object& ground = scene().CreateObject("ground");
  picker.objects.push_back(&ground);
  events.SetPicker(&picker);

  auto names = [&](Vec2 p) {
    std::vector<RaycastResult> hits;
    events.RaycastAll(p, hits);
    std::vector<std::string> out;
    for (const RaycastResult& hit : hits)
      out.push_back(hit.object->GetName() + ":" + std::to_string(hit.layer));
    return out;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(Vec2(120, 120)),
            (Names{"overlay:0", "cover:5", "button:0", "panel:0", "ground:0"}));
  overlay.GetObject().GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(names(Vec2(140, 140)), (Names{"cover:5", "button:0", "panel:0", "ground:0"}));
  EXPECT_EQ(names(Vec2(900, 600)), (Names{"ground:0"}));

  // A mask clips what is under it for the pointer as it does for drawing.
  panel->GetObject().AddComponent<Mask>();
  RectTransform& spill = Box(panel->GetObject(), "spill", Vec2(350, 0), Vec2(200, 50));
  EXPECT_EQ(names(Vec2(480, 120)), (Names{"spill:0", "panel:0", "ground:0"}));
  EXPECT_EQ(names(Vec2(550, 120)), (Names{"ground:0"}));
  spill.GetObject().Destroy();

  // With no widget under the pointer, the nearest collider gets the events.
  ground.AddComponent<PointerListener>();
  Move(Vec2(900, 600));
  Step();
  Tap(Vec2(900, 600));
  EXPECT_EQ(Take(), (Log{"ground.Enter", "ground.Down", "ground.Up", "ground.Click"}));
  events.SetPicker(nullptr);
}

TEST_F(Events, ScrollRectScrollsByWheelAndDragAndStopsOrSpringsAtItsEdges) {
  RectTransform& view = Box(*canvasObject, "view", Vec2(600, 100), Vec2(200, 200));
  view.GetObject().AddComponent<Mask>();
  RectTransform& content = Box(view.GetObject(), "content", Vec2(0), Vec2(200, 1000));
  content.anchorMin = content.anchorMax = content.pivot = Vec2(0, 1);
  auto& scroll = view.GetObject().AddComponent<ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;
  scroll.movementType = ScrollRect::Movement::Clamped;
  Move(Vec2(700, 200));
  Step();
  Wheel(Vec2(0, -3));  // towards the user: further down the list
  Step();
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 60);
  Wheel(Vec2(0, 10));
  Step();
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0) << "clamped at the top";

  Press(Vec2(700, 150));
  Step();
  for (float y : {170.f, 400.f, 2000.f}) {
    Move(Vec2(700, y));
    Step();
  }
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 800) << "clamped at the bottom";
  Release(Vec2(700, 2000));
  Step();

  scroll.movementType = ScrollRect::Movement::Elastic;
  content.anchoredPosition.y = 0;
  Press(Vec2(700, 250));
  Step();
  Move(Vec2(700, 150));  // pulls the top of the list down, past its edge
  Step();
  float pulled = content.anchoredPosition.y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -100) << "elastic content follows less than the pointer";
  Release(Vec2(700, 150));
  Step(30);
  EXPECT_NEAR(content.anchoredPosition.y, 0, 1e-3) << "springs back";
}

TEST_F(Events, AThrowingHandlerIsReportedWithItsPathAndTheFrameGoesOn) {
  button->GetObject().AddComponent<Thrower>();
  Tap(Vec2(120, 120));
  auto reports = TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("Canvas/panel/button ("), std::string::npos) << reports[0];
  // The press went to the thrower's object, so the panel hears only the click that climbed to it.
  EXPECT_EQ(Take(), (Log{"panel.Enter", "panel.Click"}));
}

// The first touch is the pointer. A lifted finger stays over what it lifted on for the rest of the
// frame of its release, so that the frame's updates still find what it was dropped on; from the
// next frame it is nowhere, on a machine with a mouse too, until the mouse moves.
TEST_F(Events, TheFirstTouchIsThePointerAndALiftedFingerLeavesAFrameLater) {
  Move(Vec2(20, 20));  // a mouse, outside everything
  Step();
  // Queued as the hosts do: the first finger is also the primary button.
  Input::Queue({InputEvent::Kind::TouchDown, Name(), Vec2(120, 120), Vec2(0), 3});
  Press(Vec2(120, 120));
  Input::Queue({InputEvent::Kind::TouchDown, Name(), Vec2(900, 600), Vec2(0), 4});
  Step();
  EXPECT_EQ(Take(), (Log{"panel.Enter", "panel.Down"}));
  Input::Queue({InputEvent::Kind::TouchUp, Name(), Vec2(120, 120), Vec2(0), 3});
  Release(Vec2(120, 120));
  Step();
  EXPECT_EQ(Take(), (Log{"panel.Up", "panel.Click"}));
  EXPECT_EQ(events.Hovered(), &button->GetObject()) << "during the frame of the lift";
  Input::Queue({InputEvent::Kind::TouchUp, Name(), Vec2(900, 600), Vec2(0), 4});
  Step();
  EXPECT_EQ(Take(), (Log{"panel.Exit"}));
  Step(3);
  EXPECT_EQ(Take(), Log{}) << "the pointer stays where the finger lifted, but nothing is under it";
  Move(Vec2(130, 130));
  Step();
  EXPECT_EQ(Take(), (Log{"panel.Enter"}));
}

}  // namespace
}  // namespace tamsel
