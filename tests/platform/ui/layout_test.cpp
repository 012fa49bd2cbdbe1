/*
 * Checks how layout groups and size fitters place children, and how seldom that work is repeated.
 * The first tests set sizes and wishes, refresh, and compare rectangles in canvas units with y
 * pointing up. The last two read the system's running counters before and after a change, to tell
 * a full layout from a mere placement or a rebuild of quads.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "ui_fixture.h"

namespace tamsel {
namespace {

class Layouts : public testing::UiTest {
 protected:
  // Gives both axes the same wishes, so one call serves rows and columns alike. The component is
  // returned so that a test can set further fields, such as ignoreLayout.
  LayoutElement& Element(RectTransform& rect, float min, float preferred, float flexible) {
    auto& e = rect.GetObject().AddComponent<LayoutElement>();
    e.minWidth = e.minHeight = min;
    e.preferredWidth = e.preferredHeight = preferred;
    e.flexibleWidth = e.flexibleHeight = flexible;
    return e;
  }
  // Corners run from the lower left by way of the upper left to the upper right, so 0 gives the
  // left edge and 1 the top.
  static float Left(RectTransform& r) { return r.WorldCorners()[0].x; }
  static float Top(RectTransform& r) { return r.WorldCorners()[1].y; }
  static float Width(RectTransform& r) { return r.Rect().size.x; }
};

TEST_F(Layouts, HorizontalGroupSharesRoomByMinPreferredAndFlexible) {
  RectTransform& row = Box(*canvasObject, "row", Vec2(0), Vec2(0), false);
  auto& group = row.GetObject().AddComponent<HorizontalLayoutGroup>();
  group.padding = Padding{10, 10, 5, 5};
  group.spacing = 10;
  RectTransform& a = Box(row.GetObject(), "a", Vec2(0), Vec2(0));
  RectTransform& b = Box(row.GetObject(), "b", Vec2(0), Vec2(0));
  Element(a, 20, 100, 0);
  Element(b, 20, 100, 1);
  struct Case {
    float width, a, b;
  };
  // Padding and spacing take 30. At 250, 220 remain: both get 100 and the spare 20 goes to b, the
  // only flexible one. At 130, 100 remain, 60 above the minimums of 40; that is 60 / 160 of the
  // way to the preferred sizes, so each gets 20 + 80 * 0.375 = 50. At 50 only 20 remain, yet both
  // keep their minimum and the row overflows.
  for (Case c : {Case{250, 100, 120}, Case{230, 100, 100}, Case{130, 50, 50}, Case{50, 20, 20}}) {
    row.sizeDelta = Vec2(c.width, 50);
    ui.Refresh();
    EXPECT_FLOAT_EQ(Width(a), c.a) << c.width;
    EXPECT_FLOAT_EQ(Width(b), c.b) << c.width;
    EXPECT_FLOAT_EQ(Left(b) - Left(a), c.a + 10) << c.width;
    EXPECT_FLOAT_EQ(Left(a), 10) << c.width;
    EXPECT_FLOAT_EQ(a.Rect().size.y, 40) << "cross axis fills the padded height";
  }
}

TEST_F(Layouts, VerticalGroupAlignsChildrenAndSkipsIgnoredAndInactiveOnes) {
  RectTransform& column = Box(*canvasObject, "column", Vec2(0), Vec2(200, 300), false);
  auto& group = column.GetObject().AddComponent<VerticalLayoutGroup>();
  // The children keep the widths of their own sizeDelta, 50 and 80, while the group still sets
  // their heights from the preferred ones. That is why b stays 80 wide although its element asks
  // for 20.
  group.childControlWidth = false;
  group.childAlignment = ChildAlignment::LowerRight;
  group.spacing = 4;
  RectTransform& a = Box(column.GetObject(), "a", Vec2(0), Vec2(50, 0));
  RectTransform& ignored = Box(column.GetObject(), "ignored", Vec2(7, 7), Vec2(10, 10));
  RectTransform& hidden = Box(column.GetObject(), "hidden", Vec2(0), Vec2(50, 0));
  RectTransform& b = Box(column.GetObject(), "b", Vec2(0), Vec2(80, 0));
  Element(a, -1, 30, -1);
  Element(b, -1, 20, -1);
  // 500 is more than the whole column, so counting either the hidden or the ignored child would
  // visibly shift the others.
  Element(hidden, -1, 500, -1);
  Element(ignored, -1, 500, -1).ignoreLayout = true;
  hidden.GetObject().SetActive(false);
  ui.Refresh();
  // Lower-right: the column of 30 + 4 + 20 sits at the bottom, each child at the right edge.
  EXPECT_FLOAT_EQ(a.WorldCorners()[2].x, 200);
  EXPECT_FLOAT_EQ(b.WorldCorners()[2].x, 200);
  EXPECT_FLOAT_EQ(Width(b), 80);
  EXPECT_FLOAT_EQ(b.WorldCorners()[0].y, 0);
  // From the bottom up: b takes 20, the spacing 4 and a 30, which makes 54.
  EXPECT_FLOAT_EQ(Top(a), 54);
  EXPECT_EQ(Vec2(ignored.WorldCorners()[0]), Vec2(7, 7));
}

TEST_F(Layouts, GridFillsRowsAndFitterSizesToContent) {
  RectTransform& grid = Box(*canvasObject, "grid", Vec2(0), Vec2(230, 0), false);
  // Pinned by its top-left corner, the grid grows downwards when the fitter sets its height, so
  // the top stays at 720 and the cell positions below can be exact.
  grid.anchorMin = grid.anchorMax = grid.pivot = Vec2(0, 1);
  auto& layout = grid.GetObject().AddComponent<GridLayoutGroup>();
  layout.cellSize = Vec2(50, 40);
  layout.spacing = Vec2(10, 5);
  layout.padding = Padding{5, 5, 5, 5};
  auto& fitter = grid.GetObject().AddComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&Box(grid.GetObject(), "cell", Vec2(0), Vec2(0)));
  ui.Refresh();
  // 230 wide holds (230 - 10 + 10) / 60 = 3 columns; 7 cells make 3 rows.
  EXPECT_EQ(layout.Columns(7, 230), 3);
  EXPECT_FLOAT_EQ(grid.Rect().size.y, 5 + 3 * 40 + 2 * 5 + 5);
  EXPECT_EQ(Vec2(cells[0]->WorldCorners()[1]), Vec2(5, 715));
  // Cell 4 is the second in the second row: x is 5 + 50 + 10 = 65 and the top is 720 - 5 - 40 - 5
  // = 670.
  EXPECT_EQ(Vec2(cells[4]->WorldCorners()[1]), Vec2(65, 670));
  EXPECT_EQ(cells[6]->Rect().size, Vec2(50, 40));

  // With the width fitted too, it can no longer decide the number of columns, so that is fixed at
  // 2. Seven cells then need 4 rows, and the grid becomes 120 x 185.
  fitter.horizontalFit = ContentSizeFitter::Fit::PreferredSize;
  layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = 2;
  ui.Refresh();
  EXPECT_EQ(grid.Rect().size, Vec2(5 + 2 * 50 + 10 + 5, 5 + 4 * 40 + 3 * 5 + 5));
}

TEST_F(Layouts, NestedGroupsFitTheirContent) {
  RectTransform& outer = Box(*canvasObject, "outer", Vec2(0), Vec2(0), false);
  outer.GetObject().AddComponent<VerticalLayoutGroup>().spacing = 10;
  auto& fit = outer.GetObject().AddComponent<ContentSizeFitter>();
  fit.horizontalFit = fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  for (int row = 0; row < 2; ++row) {
    RectTransform& line = Box(outer.GetObject(), "line", Vec2(0), Vec2(0), false);
    line.GetObject().AddComponent<HorizontalLayoutGroup>().spacing = 2;
    // The first line gets one item and the second two, so their widths are 30 and 30 + 2 + 30 =
    // 62. The outer group takes the wider one, and its height is 30 + 10 + 30 = 70. The lines have
    // to be measured before the outer group can be.
    for (int i = 0; i <= row; ++i)
      Element(Box(line.GetObject(), "item", Vec2(0), Vec2(0)), -1, 30, -1);
  }
  ui.Refresh();
  EXPECT_EQ(outer.Rect().size, Vec2(62, 70));
}

TEST_F(Layouts, FramesInWhichNothingChangedLayNothingOut) {
  RectTransform& column = Box(*canvasObject, "column", Vec2(0), Vec2(200, 300), false);
  column.GetObject().AddComponent<VerticalLayoutGroup>();
  RectTransform& a = Box(column.GetObject(), "a", Vec2(0), Vec2(0));
  // The first frame does the initial layout; the counters are read after it, so that whatever they
  // gain later comes from the test's own changes.
  Step();
  uint64_t layouts = ui.GetStats().layouts, rebuilds = ui.GetStats().rebuilds;
  Step(5);
  EXPECT_EQ(ui.GetStats().layouts, layouts);
  EXPECT_EQ(ui.GetStats().rebuilds, rebuilds);

  a.GetObject().GetComponent<Image>()->color = Vec4(1, 0, 0, 1);  // looks only: quads, no layout
  Step();
  EXPECT_EQ(ui.GetStats().layouts, layouts);
  EXPECT_EQ(ui.GetStats().rebuilds, rebuilds + 1);

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes add up: each acts on what the earlier ones left, so a stays hidden for the rest of
  // the list. The first writes a plain field, which no setter announces.
  const Change changes[] = {
      {"field", [&] { column.sizeDelta.x = 150; }},
      {"child added", [&] { Box(column.GetObject(), "b", Vec2(0), Vec2(0)); }},
      {"child hidden", [&] { a.GetObject().SetActive(false); }},
      {"screen", [&] { host().screenSize = Vec2(1000, 700); }},
      {"transform", [&] { column.GetTransform().SetLocalScale(Vec3(2)); }},
  };
  for (const Change& change : changes) {
    layouts = ui.GetStats().layouts;
    change.make();
    Step();
    EXPECT_EQ(ui.GetStats().layouts, layouts + 1) << change.what;
    // A second frame shows that what the layout itself wrote is not taken for a new change, which
    // would lay out again in every frame.
    Step();
    EXPECT_EQ(ui.GetStats().layouts, layouts + 1) << change.what << " settles";
  }
}

TEST_F(Layouts, AMovedRectangleIsPlacedAgainWithoutMeasuring) {
  RectTransform& bar = Box(*canvasObject, "bar", Vec2(10, 10), Vec2(40, 6));
  RectTransform& fill = Box(bar.GetObject(), "fill", Vec2(2, 1), Vec2(20, 4));
  RectTransform& column = Box(*canvasObject, "column", Vec2(500, 0), Vec2(200, 300), false);
  column.GetObject().AddComponent<VerticalLayoutGroup>();
  RectTransform& laid = Box(column.GetObject(), "laid", Vec2(0), Vec2(0));
  Step();
  // A copy, not a reference, so the numbers stay as they were while the system goes on counting.
  const UiSystem::Stats before = ui.GetStats();
  float laidLeft = Left(laid);

  bar.SetPosition(Vec2(300, 200));  // as a health bar follows its monster
  Step(2);
  EXPECT_EQ(ui.GetStats().layouts, before.layouts);
  EXPECT_GT(ui.GetStats().placements, before.placements);
  EXPECT_GT(ui.GetStats().rebuilds, before.rebuilds);
  EXPECT_FLOAT_EQ(Left(bar), 300);
  EXPECT_FLOAT_EQ(Left(fill), 302) << "a child moves with its parent";
  const UiSystem::Stats moved = ui.GetStats();
  Step(3);
  EXPECT_EQ(ui.GetStats().placements, moved.placements) << "settled";

  bar.anchoredPosition.x = 50;  // written directly
  Step();
  EXPECT_FLOAT_EQ(Left(fill), 52);

  // One layout more than in the earlier snapshot also proves that the direct write to the bar
  // above caused none. The group then puts its child back, so the 30 is lost.
  laid.anchoredPosition.x += 30;  // the group decides where its children sit
  Step();
  EXPECT_EQ(ui.GetStats().layouts, moved.layouts + 1);
  EXPECT_FLOAT_EQ(Left(laid), laidLeft);
}

}  // namespace
}  // namespace tamsel
