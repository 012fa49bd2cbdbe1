/*
 * Checks the triangles that the interface hands to the renderer. A test builds widgets under the
 * fixture's canvas, calls Refresh or Step, then reads vertices, indices and batches back from the
 * draw data. Filled images are judged by area, sliced panels by quad count and corner positions,
 * and a large scrolling inventory by how few batches it needs.
 */
#include <gtest/gtest.h>

#include "platform/render/textures.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace tamsel {
namespace {

class Drawing : public testing::UiTest {
 protected:
  // The area that the interface's triangles cover, in square pixels.
  float CoveredArea() {
    // Half the cross product of two edges is a triangle's area, and the absolute value makes the
    // winding irrelevant. Overlapping triangles count twice and batch clips are ignored, so the
    // sum equals the visible area only for a single unclipped widget.
    const UiDrawData& data = ui.DrawData();
    float area = 0;
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
      Vec2 a = data.vertices[data.indices[i]].position,
           b = data.vertices[data.indices[i + 1]].position,
           c = data.vertices[data.indices[i + 2]].position;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }
};

TEST_F(Drawing, FilledImagesCoverTheirShare) {
  RectTransform& bar = Box(*canvasObject, "bar", Vec2(100, 100), Vec2(200, 100));
  Image& image = *bar.GetObject().GetComponent<Image>();
  image.type = Image::Type::Filled;
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount, area;
  };
  // 108 degrees clockwise from the top of a 2:1 rectangle: a triangle to the upper-right corner,
  // then one down the right edge to 18 degrees below the centre line.
  float radial30 = 100 * 50 / 2.0f + 100 * (50 + 100 * std::tan(18 * 3.14159265f / 180)) / 2;
  // The whole bar is 200 x 100 = 20000, so a quarter is 5000 and 0.6 is 12000. A radial eighth is
  // 45 degrees: from the centre 50 up and 50 across, 50 * 50 / 2 = 1250. An amount of 0 must leave
  // no area at all.
  for (Case c : {Case{Image::FillMethod::Horizontal, 0, 0.25f, 5000},
                 Case{Image::FillMethod::Vertical, 1, 0.6f, 12000},
                 Case{Image::FillMethod::Radial, 0, 0.125f, 1250},
                 Case{Image::FillMethod::Radial, 0, 0.3f, radial30},
                 Case{Image::FillMethod::Radial, 0, 1, 20000},
                 Case{Image::FillMethod::Horizontal, 0, 0, 0}}) {
    image.fillMethod = c.method, image.fillOrigin = c.origin, image.fillAmount = c.amount;
    ui.Refresh();
    EXPECT_NEAR(CoveredArea(), c.area, 1) << static_cast<int>(c.method) << " " << c.amount;
  }
  // The bar spans x from 100 to 300. Filled by half from the other origin, it keeps its right
  // half, whose left edge is at 200.
  image.fillOrigin = 1, image.fillMethod = Image::FillMethod::Horizontal, image.fillAmount = 0.5f;
  ui.Refresh();
  float left = 1e9f;
  for (const UiVertex& v : ui.DrawData().vertices) left = std::min(left, v.position.x);
  EXPECT_FLOAT_EQ(left, 200);
}

TEST_F(Drawing, SlicedPanelsKeepTheirCornersAndTheDefaultPanelIsRounded) {
  const Sprite& panel = RoundedPanelSprite();
  EXPECT_EQ(Textures::Width(panel.texture), 64);
  // Fill and line share no colour channel, blue against red and green, so one byte tells which of
  // them a pixel shows.
  std::vector<uint8_t> px = RoundedRectPixels(64, 14, 2, Vec4(0, 0, 1, 1), Vec4(1, 1, 0, 1));
  auto at = [&](int x, int y) { return &px[(y * 64 + x) * 4]; };
  EXPECT_EQ(at(0, 0)[3], 0) << "the corner is cut off";
  EXPECT_EQ(at(32, 32)[2], 255) << "the middle is the fill";
  EXPECT_EQ(at(32, 0)[0], 255) << "the edge is the line";

  RectTransform& rect = Box(*canvasObject, "panel", Vec2(0), Vec2(300, 30));
  Image& image = *rect.GetObject().GetComponent<Image>();
  image.sprite = panel;
  image.type = Image::Type::Sliced;
  ui.Refresh();
  const UiDrawData& data = ui.DrawData();
  // Too low for two borders of 20: they shrink evenly to 15 and the middle row goes.
  EXPECT_EQ(data.vertices.size(), 6u * 4);
  // Vertex 2 is the upper-right corner of the lower-left quad. The width has room for both
  // borders, so x stays 20 and only y shrinks. The texture coordinate still spans the full border
  // of 20 texels: the corner is squeezed, not cropped.
  EXPECT_EQ(data.vertices[2].position, Vec2(20, 15));
  EXPECT_FLOAT_EQ(data.vertices[2].uv.x, 20.0f / 64);
  EXPECT_NEAR(CoveredArea(), 300 * 30, 1e-2);
}

TEST_F(Drawing, APanelOfTwoHundredTilesTakesFewBatches) {
  auto font = SystemFont("Cabin-Regular.otf");
  // One atlas serves all the icons, which differ only in their uv rectangle, so the texture gives
  // no reason to split them into batches.
  uint32_t atlas = Textures::Create(256, 256, std::vector<uint8_t>(256 * 256 * 4, 255));
  RectTransform& view = Box(*canvasObject, "inventory", Vec2(20, 20), Vec2(900, 600));
  view.GetObject().GetComponent<Image>()->sprite = RoundedPanelSprite();
  view.GetObject().GetComponent<Image>()->type = Image::Type::Sliced;
  view.GetObject().AddComponent<Mask>();
  RectTransform& content = Box(view.GetObject(), "content", Vec2(0), Vec2(900, 0), false);
  content.anchorMin = content.anchorMax = content.pivot = Vec2(0, 1);
  auto& grid = content.GetObject().AddComponent<GridLayoutGroup>();
  // A column takes 80 + 8, so 900 holds (900 + 8) / 88 = 10 columns and 200 tiles make 20 rows. At
  // 104 a row, about 6 of them reach into the 600 high view.
  grid.cellSize = Vec2(80, 96);
  grid.spacing = Vec2(8, 8);
  view.GetObject().AddComponent<ScrollRect>().content = &content;
  for (int i = 0; i < 200; ++i) {
    RectTransform& tile = Box(content.GetObject(), "tile", Vec2(0), Vec2(0));
    Image& frame = *tile.GetObject().GetComponent<Image>();
    frame.sprite = RoundedPanelSprite();
    frame.type = Image::Type::Sliced;
    RectTransform& icon = Box(tile.GetObject(), "icon", Vec2(10, 30), Vec2(60, 60));
    Image& picture = *icon.GetObject().GetComponent<Image>();
    picture.sprite =
        Sprite{atlas, Vec4((i % 8) / 8.0f, 0, (i % 8 + 1) / 8.0f, 0.125f), Vec2(32, 32), Vec4(0)};
    RectTransform& label = Box(tile.GetObject(), "label", Vec2(4, 2), Vec2(72, 20), false);
    Text& text = label.GetObject().AddComponent<Text>();
    text.font = font;
    text.fontSize = 16;
    text.text = "Item " + std::to_string(i);
    text.horizontalAlign = Text::HorizontalAlign::Center;
  }
  Step();
  const UiDrawData& data = ui.DrawData();
  // Drawn tile by tile, frame, icon and label would change texture hundreds of times. The lower
  // bound guards against merging too much, since panels, icons and glyphs each need their own
  // source.
  EXPECT_LE(data.batches.size(), 5u);
  EXPECT_GE(data.batches.size(), 3u);
  // Batches must cover the index buffer without gaps or overlap: each starts where the one before
  // ended, and the last ends at the buffer's end.
  uint32_t indices = 0;
  for (const UiBatch& batch : data.batches) {
    EXPECT_EQ(batch.firstIndex, indices);
    indices += batch.indexCount;
  }
  EXPECT_EQ(indices, data.indices.size());
  // Rows wholly below the viewport are left out; the rest are clipped to it.
  EXPECT_GT(data.batches.back().clip.z, 0);
  // Counts 9 quads for a sliced frame, 1 for the icon and 6 for a label, with 4 vertices each:
  // 12800 if every row were drawn.
  EXPECT_LT(data.vertices.size(), 200u * (9 + 1 + 6) * 4);
}

}  // namespace
}  // namespace tamsel
