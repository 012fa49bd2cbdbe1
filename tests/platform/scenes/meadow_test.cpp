#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meadow_fixture.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace tamsel {
namespace {

struct Screen {
  Vec2 size;
  float scaleFactor;
  float scale;  // pixels per canvas unit that follow
};

void PrintTo(const Screen& s, std::ostream* out) {
  *out << s.size.x << "x" << s.size.y << " at " << s.scaleFactor;
}

/// The scene at a screen size and interface scale.
class Meadow : public testing::MeadowTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    Load(GetParam().size);
    At("Interface").GetComponent<Canvas>()->scaleFactor = GetParam().scaleFactor;
    Step(2);
    s = GetParam().scale;
  }
  ParticleSystem& Sparkle() { return *At("Field/Sparkle").GetComponent<ParticleSystem>(); }
  std::string Entry(const char* name) { return std::string(List) + "/" + name; }

  float s = 1;
};

INSTANTIATE_TEST_SUITE_P(Screens, Meadow,
                         ::testing::Values(Screen{Vec2(1280, 720), 1, 1},
                                           Screen{Vec2(1920, 1080), 1, 1.5f},
                                           Screen{Vec2(1280, 720), 1.5f, 1.5f}));

TEST_P(Meadow, TheListStacksItsEntriesInsideTheScaledPanel) {
  UiRect panel = Bounds("Interface/Armoury"), view = Bounds("Interface/Armoury/View");
  EXPECT_NEAR(panel.min.x, 16 * s, 0.01f);
  EXPECT_NEAR(panel.min.y, 16 * s, 0.01f);
  EXPECT_NEAR(panel.size.x, 360 * s, 0.01f);
  EXPECT_NEAR(panel.size.y, GetParam().size.y - 32 * s, 0.01f);
  EXPECT_NEAR(view.Max().y, panel.Max().y - 66 * s, 0.01f);

  const std::vector<Object*>& entries = At(List).Children();
  ASSERT_EQ(entries.size(), 12u);
  for (size_t i = 0; i < entries.size(); ++i) {
    UiRect r = entries[i]->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_NEAR(r.size.x, view.size.x, 0.01f) << i;
    EXPECT_NEAR(r.size.y, 72 * s, 0.01f) << i;
    EXPECT_NEAR(r.Max().y, view.Max().y - 80 * s * static_cast<float>(i), 0.05f) << i;
    // The icon sits at the tile's left, centred, and the label fills the rest.
    UiRect icon = entries[i]->FindChild("Icon")->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_NEAR(icon.min.x, r.min.x + 12 * s, 0.01f) << i;
    EXPECT_NEAR(Centre(icon).y, Centre(r).y, 0.01f) << i;
  }
  EXPECT_LT(Bounds(Entry("Hourglass")).min.y, view.min.y) << "the list overflows its view";
}

TEST_P(Meadow, ClickingAnEntryCallsItsBoundMethodEvenAfterScrollingItIntoView) {
  UiRect view = Bounds("Interface/Armoury/View");
  Click(Centre(Bounds(Entry("Sword"))));
  EXPECT_TRUE(Sparkle().IsPlaying());
  Sparkle().Stop();
  Sparkle().Clear();

  // The last entry starts below the view, where the mask hides it from the pointer.
  Vec2 hidden = Centre(Bounds(Entry("Hourglass")));
  ASSERT_LT(hidden.y, view.min.y);
  Click(hidden);
  EXPECT_FALSE(Sparkle().IsPlaying());

  // Dragging from an entry scrolls the list and does not click; past the end it springs back.
  // The list is taller than a screen at the larger scale, so it takes a few strokes.
  Vec2 from(Centre(view).x, view.min.y + 20 * s);
  for (int stroke = 0; stroke < 3; ++stroke) Drag(from, from + Vec2(0, 250 * s));
  EXPECT_FALSE(Sparkle().IsPlaying());
  Step(90);
  UiRect last = Bounds(Entry("Hourglass"));
  EXPECT_NEAR(last.min.y, view.min.y, 0.5f) << "scrolled to the end and no further";
  Click(Centre(last));
  EXPECT_TRUE(Sparkle().IsPlaying());
}

TEST_P(Meadow, AClickOnTheFigureReachesTheFigure) {
  struct Heard final : Component {
    int clicks = 0;
    void PointerClick(PointerEvent&) override { ++clicks; }
  };
  Object& figure = At("Field/Figure");
  Heard& heard = figure.AddComponent<Heard>();
  Vec3 at = Camera::Main()->WorldToScreenPoint(figure.transform.Position() + Vec3(0, 0.9f, 0));
  Click(Vec2(at));
  EXPECT_EQ(heard.clicks, 1);
  Click(Vec2(at.x + 250 * s, at.y));  // meadow only
  EXPECT_EQ(heard.clicks, 1);
}

TEST_P(Meadow, AFrameInWhichNothingChangedLaysNothingOut) {
  Step(30);  // the particles and the figure keep moving; the interface is still
  const UiSystem::Stats before = UiSystem::Find()->GetStats();
  Step(5);
  const UiSystem::Stats& after = UiSystem::Find()->GetStats();
  EXPECT_EQ(after.layouts, before.layouts);
  EXPECT_EQ(after.rebuilds, before.rebuilds);

  // Hovering a button changes how it looks, not where anything is.
  Input::Queue({InputEvent::Kind::PointerMove, Name(), Centre(Bounds(Entry("Bow")))});
  Step();
  EXPECT_EQ(after.layouts, before.layouts);
  EXPECT_EQ(after.rebuilds, before.rebuilds + 1);
}

}  // namespace
}  // namespace tamsel
