/*
 * Checks the renderer in a real window by pixel colours and by its draw counters: sky, meshes,
 * interface, culling, merging, poses and shadows. Each test places a camera and models through the
 * test class, runs a frame and samples the image that it returns, mostly at points projected by
 * the camera. The counters belong to the latest frame, so they are read right after it.
 */
#include <gtest/gtest.h>

#include "window/window_fixture.h"

#include <cstdlib>
#include <memory>

#include "platform/core/error.h"
#include "platform/host/desktop/desktop_host.h"
#include "platform/model/model_builder.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

namespace tamsel {
namespace {

constexpr int Width = 320, Height = 240;

/// A real window and GL context, or a skipped test where none can be made.
class RenderWindow : public testing::WindowTest {
 protected:
  void SetUp() override {
    OpenWindow(Width, Height);
    // A skip raised in OpenWindow does not end this function, and there would be no window to draw
    // in.
    if (IsSkipped()) return;
    renderer = &engine->AddSystem<Renderer>();
    // Fog would tint distant surfaces and upset the colour comparisons.
    renderer->settings.fog = false;
  }

  Scene& scene() { return engine->GetScene(); }

  // The camera keeps its default place and direction, at the origin looking along +z. Its
  // background is the sky colour that the tests expect wherever nothing is drawn.
  Camera& LookingAlongZ() {
    Object& object = scene().CreateObject("Camera");
    auto& camera = object.AddComponent<Camera>();
    camera.backgroundColor = Vec4(0.2f, 0.4f, 0.8f, 1);
    return camera;
  }
  MeshRenderer& Place(const Model& model, const Vec3& at) {
    Object& object = scene().CreateObject("Thing");
    object.transform.SetLocalPosition(at);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetModel(model);
    return renderer;
  }
  /// Ambient light only, white from every side: lit colours equal the vertex colours.
  void Unlit() { renderer->settings.skyAmbient = renderer->settings.groundAmbient = Vec3(1); }
  FrameImage Frame() {
    engine->Frame(1.0f / 60);
    return renderer->ReadBack();
  }

  Renderer* renderer = nullptr;
};

void ExpectColor(const FrameImage& image, Vec2 at, const Vec3& expected, const char* what) {
  const uint8_t* pixel = image.At(static_cast<int>(at.x), static_cast<int>(at.y));
  for (int i = 0; i < 3; ++i) {
    // Six steps of 255 are allowed either way: 0.8 stands for 204 and passes from 198 to 210.
    EXPECT_NEAR(pixel[i], expected[i] * 255, 6) << what << " channel " << i;
  }
}

// The mean of the three channels on the scale 0..255, so the margins in the shadow tests are steps
// of that scale.
float Brightness(const FrameImage& image, Vec2 at) {
  const uint8_t* pixel = image.At(static_cast<int>(at.x), static_cast<int>(at.y));
  return (pixel[0] + pixel[1] + pixel[2]) / 3.0f;
}

TEST_F(RenderWindow, DrawsSkyMeshesAndTheInterfaceWhereTheyBelong) {
  // Positions below are used as pixels, which needs a screen of just this size.
  ASSERT_EQ(host->ScreenSize(), Vec2(Width, Height));
  Camera& camera = LookingAlongZ();
  Unlit();
  Place(ModelBuilder().Box(Vec3(1), Vec3(0), Vec4(0.8f, 0.1f, 0.1f, 1)).Finish(), Vec3(-1, 0, 6));

  // A green quad, and a white one clipped to its left half.
  UiDrawData ui;
  auto quad = [&](float x, float y, float size, const Vec4& color) {
    // Indices count from the quad's own first vertex: the second quad starts at 4 and adds 4, 5,
    // 6, 4, 6, 7.
    auto first = static_cast<uint32_t>(ui.vertices.size());
    ui.vertices.push_back({{x, y}, {0, 0}, color});
    ui.vertices.push_back({{x + size, y}, {1, 0}, color});
    ui.vertices.push_back({{x + size, y + size}, {1, 1}, color});
    ui.vertices.push_back({{x, y + size}, {0, 1}, color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ui.indices.push_back(first + i);
  };
  quad(250, 20, 40, Vec4(0.1f, 0.9f, 0.2f, 1));
  quad(250, 100, 40, Vec4(1, 1, 1, 1));
  ui.batches.push_back(UiBatch{0, Vec4(0), 0, 6});
  // Takes the six indices after the first quad's. The clip spans x 250 to 270 of a quad reaching
  // to 290, so x 260 shows white and x 280 the sky.
  ui.batches.push_back(UiBatch{0, Vec4(250, 100, 20, 40), 6, 6});
  renderer->SetUiSource([&]() { return &ui; });

  FrameImage image = Frame();
  ExpectColor(image, Vec2(Width / 2, Height - 2), Vec3(0.2f, 0.4f, 0.8f), "sky at the top");
  Vec2 boxCentre(camera.WorldToScreenPoint(Vec3(-1, 0, 6)));
  EXPECT_LT(boxCentre.x, Width / 2);  // left of centre: x grows to the right
  ExpectColor(image, boxCentre, Vec3(0.8f, 0.1f, 0.1f), "red box at its projected centre");
  ExpectColor(image, Vec2(270, 40), Vec3(0.1f, 0.9f, 0.2f), "interface quad (y grows upwards)");
  ExpectColor(image, Vec2(260, 120), Vec3(1, 1, 1), "inside the clip");
  ExpectColor(image, Vec2(280, 120), Vec3(0.2f, 0.4f, 0.8f), "outside the clip");
  // One for the box and one for each interface batch; the background adds none.
  EXPECT_EQ(renderer->Stats().drawCalls, 3);
  EXPECT_EQ(renderer->Stats().uiDrawCalls, 2);
}

TEST_F(RenderWindow, CullsWhatTheCameraCannotSeeAndMergesStaticScenery) {
  LookingAlongZ();
  Model box = ModelBuilder().Box(Vec3(1), Vec3(0), Vec4(1)).Finish();
  Place(box, Vec3(0, 0, 5));
  Place(box, Vec3(0, 0, -5));  // behind
  for (int i = 0; i < 10; ++i) {
    Object& object = scene().CreateObject("Scenery");
    object.transform.SetLocalPosition(Vec3(static_cast<float>(i) - 5, -2, 12));
    // Inactive while it is put together, so that the renderer first becomes active with its model
    // and static mark already set.
    object.SetActive(false);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetModel(box);
    renderer.SetStatic(true);
    object.SetActive(true);
  }
  renderer->settings.shadows = false;
  Frame();
  EXPECT_EQ(renderer->Stats().staticBatches, 1);
  // The ten pieces count as one renderer here.
  EXPECT_EQ(renderer->Stats().drawnRenderers, 2);  // the box ahead and the scenery's one batch
  EXPECT_EQ(renderer->Stats().culledRenderers, 1);
  EXPECT_EQ(renderer->Stats().drawCalls, 2);
}

/// A post on the ground with a box on a bone of its own, which each copy lifts to its own height.
struct LiftedBox {
  Model model;
  int bone = 0;

  explicit LiftedBox(const Vec4& color) {
    ModelBuilder builder;
    builder.AddBone(ModelBone{"lift", "", Vec3(0), Vec3(0)});
    builder.Box(Vec3(0.2f), Vec3(0, 0.1f, 0), Vec4(0.5f, 0.5f, 0.5f, 1));
    // Only this box follows the bone; the post above names none and stays on the ground whatever
    // the pose.
    builder.Box(Vec3(2, 0.1f, 2), Vec3(0), color, "lift");
    model = builder.Finish();
    // The index is looked up in the finished skeleton, and poses address the bone by it.
    bone = model.skeleton->Find(Name("lift"));
  }
};

TEST_F(RenderWindow, CopiesOfOneModelDrawTogetherEachAtItsOwnPlaceAndPose) {
  Camera& camera = LookingAlongZ();
  Unlit();
  renderer->settings.shadows = false;
  LiftedBox lifted(Vec4(0.8f, 0.1f, 0.1f, 1));
  const float xs[] = {-3, 0, 3}, lifts[] = {-1.5f, 0.5f, 2};
  for (int i = 0; i < 3; ++i) {
    Place(lifted.model, Vec3(xs[i], 0, 12))
        .Pose()
        .SetLocalPosition(lifted.bone, Vec3(0, lifts[i], 0));
  }

  FrameImage image = Frame();
  for (int i = 0; i < 3; ++i) {
    Vec2 box(camera.WorldToScreenPoint(Vec3(xs[i], lifts[i], 12)));
    ExpectColor(image, box, Vec3(0.8f, 0.1f, 0.1f), "a copy's box where its pose lifts it");
    // The height of the next copy's box, at this copy's x: copy 0 is checked at 0.5, copy 1 at 2
    // and copy 2 at -1.5. A pose shared by mistake would show red there.
    Vec2 other(camera.WorldToScreenPoint(Vec3(xs[i], lifts[(i + 1) % 3], 12)));
    ExpectColor(image, other, Vec3(0.2f, 0.4f, 0.8f), "sky where another copy's box is");
  }
  EXPECT_EQ(renderer->Stats().drawnRenderers, 3);
  // Three renderers in one draw, although each has a pose of its own.
  EXPECT_EQ(renderer->Stats().drawCalls, 1);
}

TEST_F(RenderWindow, TheSunCastsAShadowMapOrBlobsStandIn) {
  Object& cameraObject = scene().CreateObject("Camera");
  cameraObject.transform.SetLocalPosition(Vec3(0, 10, 0));
  cameraObject.transform.SetLocalEulerAngles(Vec3(90, 0, 0));  // straight down, +z up the screen
  Camera& camera = cameraObject.AddComponent<Camera>();
  Object& sun = scene().CreateObject("Sun");
  sun.transform.SetLocalEulerAngles(Vec3(60, 0, 0));  // down and towards +z
  auto& light = sun.AddComponent<Light>();
  light.shadows = true;
  light.shadowStrength = 1;
  Model slab = ModelBuilder().Box(Vec3(20, 0.1f, 20), Vec3(0), Vec4(0.9f, 0.9f, 0.9f, 1)).Finish();
  // The slab's top lies at height 0, and it casts nothing, which leaves the roof as the only
  // caster.
  Place(slab, Vec3(0, -0.05f, 0)).castShadows = false;
  // A roof at height 3 throws its shadow 1.7 further along z, partly beyond its own picture.
  MeshRenderer& roof =
      Place(ModelBuilder().Box(Vec3(2, 0.1f, 2), Vec3(0), Vec4(1)).Finish(), Vec3(3, 3, 0));

  // The roof reaches z 1, so its shadow covers about 0.7 to 2.7. Seen from height 10 the roof
  // itself hides the ground only up to about 1.4, so 2.3 is shaded and in view.
  Vec2 shaded(camera.WorldToScreenPoint(Vec3(3, 0, 2.3f)));
  // The mirrored point lies on the same slab at the same z, so only the shadow should tell the two
  // apart.
  Vec2 open(camera.WorldToScreenPoint(Vec3(-3, 0, 2.3f)));
  FrameImage withShadows = Frame();
  EXPECT_GT(renderer->Stats().shadowDrawCalls, 0);
  EXPECT_LT(Brightness(withShadows, shaded), Brightness(withShadows, open) - 40);

  // Without the shadow map a unit's soft disc darkens the ground at its feet, and the roof's
  // shadow is gone.
  renderer->settings.shadows = false;
  MeshRenderer& unit =
      Place(ModelBuilder().Box(Vec3(0.2f), Vec3(0, 0.1f, 0), Vec4(1)).Finish(), Vec3(-3, 0, -3));
  unit.blobShadowRadius = 1;
  FrameImage withBlobs = Frame();
  EXPECT_EQ(renderer->Stats().shadowDrawCalls, 0);
  EXPECT_NEAR(Brightness(withBlobs, shaded), Brightness(withBlobs, open), 3);
  // 0.4 to the side is clear of the box, which reaches only 0.1, and well inside the disc of
  // radius 1.
  Vec2 besideFeet(camera.WorldToScreenPoint(Vec3(-3.4f, 0, -3)));
  Vec2 away(camera.WorldToScreenPoint(Vec3(-3, 0, 3)));
  EXPECT_LT(Brightness(withBlobs, besideFeet), Brightness(withBlobs, away) - 20);
  (void)roof;
}

TEST_F(RenderWindow, CopiesOfOneModelCastTheShadowsOfTheirOwnPoses) {
  Object& cameraObject = scene().CreateObject("Camera");
  cameraObject.transform.SetLocalPosition(Vec3(0, 10, 0));
  cameraObject.transform.SetLocalEulerAngles(Vec3(90, 0, 0));
  Camera& camera = cameraObject.AddComponent<Camera>();
  Object& sun = scene().CreateObject("Sun");
  sun.transform.SetLocalEulerAngles(Vec3(60, 0, 0));
  auto& light = sun.AddComponent<Light>();
  light.shadows = true;
  light.shadowStrength = 1;
  Model slab = ModelBuilder().Box(Vec3(20, 0.1f, 20), Vec3(0), Vec4(0.9f, 0.9f, 0.9f, 1)).Finish();
  Place(slab, Vec3(0, -0.05f, 0)).castShadows = false;
  // Lifted by 2 the box's shadow falls 1.15 further along z, lifted by 5 it falls 2.9 further.
  LiftedBox lifted(Vec4(1));
  // With a half depth of 1, the shadows cover z 0.15 to 2.15 and 1.9 to 3.9. So 1.5 lies only in
  // the first and 3.5 only in the second.
  const float xs[] = {-3, 3}, lifts[] = {2, 5}, shadowAt[] = {1.5f, 3.5f};
  for (int i = 0; i < 2; ++i)
    Place(lifted.model, Vec3(xs[i], 0, 0))
        .Pose()
        .SetLocalPosition(lifted.bone, Vec3(0, lifts[i], 0));

  FrameImage image = Frame();
  // The slab casts nothing, so this one draw holds both copies.
  EXPECT_EQ(renderer->Stats().shadowDrawCalls, 1);
  for (int i = 0; i < 2; ++i) {
    Vec2 own(camera.WorldToScreenPoint(Vec3(xs[i], 0, shadowAt[i])));
    // The other copy's shadow distance at this copy's x must be lit; it would be dark if both cast
    // the same pose.
    Vec2 others(camera.WorldToScreenPoint(Vec3(xs[i], 0, shadowAt[1 - i])));
    EXPECT_LT(Brightness(image, own), Brightness(image, others) - 40) << "copy " << i;
  }
}

}  // namespace
}  // namespace tamsel
