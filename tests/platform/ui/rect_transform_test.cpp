#include <gtest/gtest.h>

#include "platform/ui/rect_transform.h"
#include "ui_fixture.h"

namespace tamsel {
namespace {

class Rects : public testing::UiTest {};

struct Placement {
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vec2 lowerLeft, upperRight;  // world corners expected, in a 400x200 parent at (100, 100)
};

TEST_F(Rects, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
  RectTransform& parent = Box(*canvasObject, "parent", Vec2(100, 100), Vec2(400, 200), false);
  const Placement cases[] = {
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}, {110, 120}, {160, 150}},
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 30}, {275, 185}, {325, 215}},
      {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}, {445, 265}, {495, 295}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 105}, {490, 295}},  // stretched,
                                                                                   // inset
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {100, 260}, {500, 300}},        // top strip
      {{0.25f, 0}, {0.75f, 0}, {0, 0}, {0, 0}, {0, 10}, {200, 100}, {400, 110}},
  };
  for (const Placement& c : cases) {
    RectTransform& rect = Box(*parent.GetObject().Parent(), "child", Vec2(0), Vec2(0), false);
    rect.GetObject().SetParent(&parent.GetObject(), false);
    rect.anchorMin = c.anchorMin, rect.anchorMax = c.anchorMax, rect.pivot = c.pivot;
    rect.anchoredPosition = c.anchoredPosition, rect.sizeDelta = c.sizeDelta;
    ui.Refresh();
    auto corners = rect.WorldCorners();
    EXPECT_EQ(Vec2(corners[0]), c.lowerLeft) << c.anchorMin.x << "," << c.anchorMax.x;
    EXPECT_EQ(Vec2(corners[2]), c.upperRight) << c.anchorMin.x << "," << c.anchorMax.x;
    EXPECT_EQ(rect.OffsetMin(), c.anchoredPosition - c.sizeDelta * c.pivot);
    rect.GetObject().Destroy();
    Step();
  }
}

TEST_F(Rects, OffsetsAndSizeRoundTripAndPivotChangesWhereTheRectSits) {
  RectTransform& rect = Box(*canvasObject, "a", Vec2(0), Vec2(0), false);
  rect.anchorMin = Vec2(0), rect.anchorMax = Vec2(1);
  rect.SetOffsetMin(Vec2(10, 20));
  rect.SetOffsetMax(Vec2(-30, -40));
  ui.Refresh();
  EXPECT_EQ(rect.Rect().size, Vec2(1280 - 40, 720 - 60));
  EXPECT_EQ(Vec2(rect.WorldCorners()[0]), Vec2(10, 20));

  // A popup anchored at a point opens away from its pivot.
  rect.anchorMin = rect.anchorMax = Vec2(0.5f);
  rect.anchoredPosition = Vec2(0), rect.sizeDelta = Vec2(100, 50);
  rect.pivot = Vec2(1, 1);
  ui.Refresh();
  EXPECT_EQ(Vec2(rect.WorldCorners()[2]), Vec2(640, 360));
  rect.pivot = Vec2(0, 0);
  ui.Refresh();
  EXPECT_EQ(Vec2(rect.WorldCorners()[0]), Vec2(640, 360));
}

TEST_F(Rects, CanvasScalesWithTheScreenAndTheInterfaceScale) {
  canvas->referenceResolution = Vec2(800, 450);
  canvas->matchWidthOrHeight = 1;
  host().screenSize =
      Vec2(1600, 1200);  // twice the reference height... and more than twice as tall
  canvas->scaleFactor = 1.5f;
  RectTransform& rect = Box(*canvasObject, "a", Vec2(0), Vec2(0), false);
  rect.anchorMin = rect.anchorMax = Vec2(1);
  rect.pivot = Vec2(1);
  rect.sizeDelta = Vec2(100, 40);
  Step();
  float scale = 1200.0f / 450.0f * 1.5f;
  EXPECT_FLOAT_EQ(canvas->Scale(), scale);
  auto corners = rect.WorldCorners();
  EXPECT_NEAR(corners[2].x, 1600, 1e-3);
  EXPECT_NEAR(corners[2].y, 1200, 1e-3);
  EXPECT_NEAR(corners[2].x - corners[0].x, 100 * scale, 1e-3);

  // Half-way between width and height is the geometric mean of the two ratios.
  canvas->matchWidthOrHeight = 0.5f;
  canvas->scaleFactor = 1;
  EXPECT_FLOAT_EQ(canvas->ScaleFor(Vec2(1600, 225)), 1.0f);
  host().screenSize = Vec2(800, 450);
  Step();
  EXPECT_NEAR(rect.WorldCorners()[2].x, 800, 1e-3);
}

TEST_F(Rects, ACssFloorKeepsUnitsFromShrinkingOnSmallOrDenseScreens) {
  canvas->referenceResolution = Vec2(1280, 720);
  canvas->matchWidthOrHeight = 0.5f;
  canvas->minCssScale = 1;
  // A small window: the screen alone would give 0.625, the floor keeps a unit a pixel.
  host().screenSize = Vec2(800, 450);
  Step();
  EXPECT_FLOAT_EQ(canvas->Scale(), 1.0f);
  // A phone page of 390x844 CSS pixels at density 3 holds 390x844 units.
  host().screenSize = Vec2(1170, 2532);
  host().dpi = 3 * 96;
  Step();
  EXPECT_FLOAT_EQ(canvas->Scale(), 3.0f);
  EXPECT_NEAR(canvas->GetComponent<RectTransform>()->Rect().size.x, 390, 1e-3);
  // A large screen still grows past the floor, and the interface scale applies on top.
  host().screenSize = Vec2(2560, 1440);
  host().dpi = 96;
  canvas->scaleFactor = 0.8f;
  Step();
  EXPECT_FLOAT_EQ(canvas->Scale(), 1.6f);
}

TEST_F(Rects, MovingTheTransformMovesTheAnchoredPositionAndScaleRotationApply) {
  RectTransform& rect = Box(*canvasObject, "a", Vec2(100, 100), Vec2(40, 20), false);
  Step();
  rect.GetTransform().SetLocalPosition(Vec3(300, 200, 0));
  rect.GetTransform().SetLocalScale(Vec3(2, 2, 1));
  Step();
  EXPECT_EQ(rect.anchoredPosition, Vec2(300, 200));
  EXPECT_EQ(Vec2(rect.WorldCorners()[2]), Vec2(380, 240));
  EXPECT_TRUE(rect.ContainsWorld(Vec2(370, 230)));
  rect.GetTransform().SetLocalEulerAngles(Vec3(0, 0, 90));
  Step();
  EXPECT_TRUE(rect.ContainsWorld(Vec2(290, 270)));  // turned a quarter about its lower-left pivot
  EXPECT_FALSE(rect.ContainsWorld(Vec2(370, 230)));
}

// Widgets that follow points on the screen (the bars over the monsters) are put there from outside
// in every frame; placing them again keeps them exactly there, and only a real change of the
// anchored position moves them.
TEST_F(Rects, AWidgetPutAtAPointStaysThereUntilItsAnchorsMoveIt) {
  std::vector<RectTransform*> bars;
  for (int i = 0; i < 50; ++i) {
    RectTransform& bar = Box(*canvasObject, "bar", Vec2(0), Vec2(34, 6));
    bar.pivot = Vec2(0.5f, 0);
    bars.push_back(&bar);
  }
  Step();
  for (int frame = 1; frame <= 5; ++frame) {
    std::vector<Vec3> put;
    for (size_t i = 0; i < bars.size(); ++i) {
      bars[i]->SetPosition(Vec2(13.37f * i + 0.1f * frame, 700.3f - 9.91f * i + frame / 3.0f));
      put.push_back(bars[i]->GetTransform().LocalPosition());
    }
    Step();
    for (size_t i = 0; i < bars.size(); ++i) {
      EXPECT_EQ(bars[i]->GetTransform().LocalPosition(), put[i])
          << "bar " << i << ", frame " << frame;
    }
  }
  Vec3 before = bars[7]->GetTransform().LocalPosition();
  bars[7]->anchoredPosition += Vec2(0.25f, -2);
  Step();
  EXPECT_EQ(bars[7]->GetTransform().LocalPosition(), before + Vec3(0.25f, -2, 0));
}

}  // namespace
}  // namespace tamsel
