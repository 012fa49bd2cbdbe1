/*
 * Draws a scene from a test pack in a real window and checks the pixels read back and the number
 * of interface draws. Setup adds the systems, opens the pack and builds the scene; the tests then
 * run frames, find objects by path and sample the image at their projected points or interface
 * bounds. Sampling takes those coordinates as pixels, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "window/window_fixture.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/animation/animation_system.h"
#include "platform/assets/pack_assets.h"
#include "platform/core/error.h"
#include "platform/data/pack.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/host/desktop/desktop_host.h"
#include "platform/host/input.h"
#include "platform/register_types.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace tamsel {
namespace {

constexpr int MeadowWidth = 1280, MeadowHeight = 720;

/// The test scene drawn in a real window, or a skipped test where none can be made.
class MeadowWindow : public testing::WindowTest {
 protected:
  void SetUp() override {
    OpenWindow(MeadowWidth, MeadowHeight);
    // Skipping inside OpenWindow leaves only that call, so setup has to stop here by itself.
    if (IsSkipped()) return;
    engine->AddSystem<InputSystem>();
    engine->AddSystem<AnimationSystem>();
    UiSystem& ui = engine->AddSystem<UiSystem>();
    renderer = &engine->AddSystem<Renderer>();
    // The renderer asks for the draw data through this callback, which refers to the system that
    // the engine holds.
    renderer->SetUiSource([&ui] { return &ui.DrawData(); });
    platform::RegisterTypes();
    std::string error;
    std::shared_ptr<const Pack> pack = Pack::Open(TAMSEL_TEST_SCENE_PACK, error);
    ASSERT_TRUE(pack) << error;
    // The assets must be there before the scene is built, or its fields naming sprites and fonts
    // would stay empty.
    assets = std::make_unique<PackAssets>(pack);
    resources = std::make_unique<Resources>(pack);
    resources->BuildScene("meadow");
  }
  void TearDown() override {
    // Released in the reverse order of their making, and before the base class's own teardown.
    resources.reset();
    assets.reset();
    WindowTest::TearDown();
  }

  // Runs the frames at 60 a second and returns the image after the last, so 20 frames show the
  // scene a third of a second in.
  FrameImage Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame(1.0f / 60);
    return renderer->ReadBack();
  }
  // The path must name an object that exists in the scene.
  Object& At(const std::string& path) { return *engine->GetScene().Find(path); }
  UiRect Bounds(const std::string& path) {
    return At(path).GetComponent<RectTransform>()->WorldBounds();
  }

  std::unique_ptr<PackAssets> assets;
  std::unique_ptr<Resources> resources;
  Renderer* renderer = nullptr;
};

// Cuts the position down to a whole pixel, which must lie inside the image, and scales its bytes
// from 0..255 to 0..1.
Vec3 ColorAt(const FrameImage& image, Vec2 at) {
  const uint8_t* p = image.At(static_cast<int>(at.x), static_cast<int>(at.y));
  return Vec3(p[0], p[1], p[2]) / 255.0f;
}

// Splits the number into red, green and blue bytes: 0xd9ad52 gives 217, 173, 82, or about 0.85,
// 0.68, 0.32.
Vec3 Hex(uint32_t rgb) { return Vec3((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255) / 255.0f; }

TEST_F(MeadowWindow, TheMeadowTheFigureAndThePanelsAreWhereTheyShouldBe) {
  FrameImage image = Frames(20);
  ASSERT_EQ(image.width, MeadowWidth);
  const Camera& camera = *Camera::Main();
  auto screen = [&](const Vec3& world) { return Vec2(camera.WorldToScreenPoint(world)); };

  // Ground reaches the top of the screen; this patch of meadow is open grass.
  for (Vec2 at : {screen(Vec3(3, 0, -6)), Vec2(MeadowWidth * 0.75f, MeadowHeight - 4)}) {
    Vec3 c = ColorAt(image, at);
    // Comparing channels with each other instead of with a fixed colour leaves room for light and
    // shade on the grass.
    EXPECT_GT(c.y, c.x + 0.05f) << "grass at " << at.x << ", " << at.y;
    EXPECT_GT(c.y, c.z + 0.15f) << "grass at " << at.x << ", " << at.y;
  }
  // The figure's red tunic, at its body.
  Object& figure = At("Field/Figure");
  Vec3 tunic = ColorAt(image, screen(figure.transform.Position() + Vec3(0, 0.95f, 0)));
  EXPECT_GT(tunic.x, tunic.y + 0.25f);
  EXPECT_GT(tunic.x, tunic.z + 0.25f);

  // The list's panel: slate inside, a gold line at its left edge.
  UiRect panel = Bounds("Interface/Armoury");
  float middle = panel.min.y + panel.size.y * 0.5f;
  Vec3 slate = ColorAt(image, Vec2(panel.min.x + 8, middle));
  // The distance is taken over the three channels together; 0.08 is about 20 steps of 255.
  EXPECT_LT(glm::length(slate - Vec3(0.17f, 0.2f, 0.24f)), 0.08f);
  Vec3 gold = ColorAt(image, Vec2(panel.min.x + 1, middle));
  EXPECT_LT(glm::length(gold - Hex(0xd9ad52)), 0.12f);

  // Some pixel of the sword's icon shows its kind's tint at full strength.
  UiRect icon = Bounds("Interface/Armoury/View/Content/Sword/Icon");
  Vec3 tint = Hex(0xff8a5c);
  // Larger than any distance between two colours, which is at most about 1.73, so the first pixel
  // replaces it.
  float nearest = 1e9f;
  for (float y = icon.min.y; y < icon.Max().y; y += 1) {
    for (float x = icon.min.x; x < icon.Max().x; x += 1)
      nearest = std::min(nearest, glm::length(ColorAt(image, Vec2(x, y)) - tint));
  }
  EXPECT_LT(nearest, 0.04f);
}

TEST_F(MeadowWindow, APanelOfTwoHundredTilesTakesFiveInterfaceDrawsAtMost) {
  At("Interface/Wave").SetActive(false);
  At("Interface/Armoury/Title").SetActive(false);
  Object& list = At("Interface/Armoury/View/Content");
  const char* icons[] = {"icons/crossed-swords", "icons/checked-shield", "icons/fireball",
                         "icons/two-coins"};
  const Template& entry = Resources::Template("widgets/entry");
  for (int i = 0; i < 200; ++i) {
    Object& tile = Instantiate(entry, &list);
    // Neighbouring tiles take different icons, so the draws stay few only if tiles with different
    // sprites are merged.
    tile.FindChild("Icon")->GetComponent<Image>()->sprite = Sprites::Get(icons[i % 4]);
    // Tile 7 reads "Entry 7" in bold, then a coloured 21, so each label mixes styles and has its
    // own text.
    tile.FindChild("Label")->GetComponent<Text>()->text = "<b>Entry " + std::to_string(i) +
                                                          "</b> <color=#f2c74d>" +
                                                          std::to_string(i * 3) + "</color> gold";
  }
  // The image is not needed; the frames bring the new tiles into the counters read below.
  Frames(3);
  const RenderStats& stats = renderer->Stats();
  EXPECT_LE(stats.uiDrawCalls, 5);
  std::printf("interface draws for 212 tiles: %d of %d in all\n", stats.uiDrawCalls,
              stats.drawCalls);
}

}  // namespace
}  // namespace tamsel
