// The reduced components for scenes without the game's interface or settings, and the small
// layout and effect helpers: the standalone camera, lighting and frame-rate counter, an object
// kept lying flat and a copied height.

#include <string>

#include "interface/camera/main_camera.h"
#include "interface/effects/lighting.h"
#include "interface/layout/popup_widgets.h"
#include "interface/settings/toggles.h"
#include "platform/render/light.h"
#include "platform/scene/time.h"
#include "platform/ui/layout_element.h"
#include "pointer_run.h"

namespace tamsel::testing {
namespace {

using StandaloneTest = PointerRunTest;

TEST_F(StandaloneTest, StandaloneLightingKeepsItsOwnFlagWhateverTheSetting) {
  // Each pass sets the stored setting to the opposite of the component's flag, so a component that
  // listened to the setting would switch the shadow object.
  for (bool flag : {false, true}) {
    SCOPED_TRACE(flag ? "shadows on" : "shadows off");
    scene().BeginBuild();
    Object& sun = scene().CreateObject("Sun");
    Light& main = sun.AddComponent<Light>();
    // This mask leaves out several layers, so it differs from AllButLast. With shadows on it must
    // come through untouched; with shadows off it is replaced as a whole.
    main.cullingMask = 0x0000FF0Fu;
    Object& shadow = scene().CreateObject("ShadowSun");
    shadow.AddComponent<Light>();
    auto& lighting = scene().CreateObject("Lighting").AddComponent<LightingStandalone>();
    lighting._mainLight = Ref<Light>(&main);
    lighting._shadowLight = Ref<Object>(&shadow);
    lighting._shadowsOn = flag;
    scene().EndBuild();
    Step();
    EXPECT_EQ(main.cullingMask, flag ? 0x0000FF0Fu : Lighting::AllButLast);
    EXPECT_EQ(shadow.ActiveSelf(), flag);
    Settings::ShadowsOn().SetValue(!flag);
    EXPECT_EQ(shadow.ActiveSelf(), flag);
    // Both passes share one scene, so the lights and their component go before the next set is
    // made, and the step lets the removal take effect.
    sun.Destroy();
    shadow.Destroy();
    lighting.GetObject().Destroy();
    Step();
  }
}

TEST_F(StandaloneTest, StandaloneCounterShowsWholeFramesASecondWithoutTheSetting) {
  scene().BeginBuild();
  Object& label = scene().CreateObject("Counter");
  label.AddComponent<RectTransform>();
  auto& text = label.AddComponent<tamsel::Text>();
  label.AddComponent<FPSStandalone>();
  scene().EndBuild();
  // 200 frames of 1/40 s are 5 s, time for the smoothed value to settle near 40.
  Step(200, 1.0f / 40);
  EXPECT_FALSE(Settings::FPSOn().Value());
  EXPECT_TRUE(label.ActiveSelf());
  // Smoothed towards 1/40 s; the rounding is down, so 39 or 40 depending on the last bit.
  EXPECT_TRUE(text.text == "40" || text.text == "39") << text.text;
}

// The parent is tilted as well as turned, so the ring can't face up by merely keeping its local
// rotation. Its local z axis is the one that must point along the world's y.
TEST_F(StandaloneTest, FlatObjectStaysFacingUpUnderATurningParentAndHeightIsCopied) {
  scene().BeginBuild();
  Object& parent = scene().CreateObject("Parent");
  Object& ring = scene().CreateObject("Ring", &parent);
  ring.AddComponent<FaceUpwards>();
  Object& canvas = scene().CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  Object& source = scene().CreateObject("Source", &canvas);
  auto& sourceRect = source.AddComponent<RectTransform>();
  sourceRect.sizeDelta = Vec2(10, 37);
  Object& follower = scene().CreateObject("Follower", &canvas);
  follower.AddComponent<RectTransform>();
  auto& layout = follower.AddComponent<LayoutElement>();
  follower.AddComponent<LayoutMatchHeight>().target = Ref<RectTransform>(&sourceRect);
  scene().EndBuild();
  for (float yaw : {0.0f, 35.0f, 190.0f}) {
    parent.transform.SetEulerAngles(Vec3(20, yaw, 10));
    // The source height changes on each pass, to 37, 72 and 227, so a height copied only once at
    // the start would fail.
    sourceRect.sizeDelta.y = 37 + yaw;
    Step();
    Vec3 up = ring.transform.Rotation() * Vec3(0, 0, 1);
    EXPECT_NEAR(up.y, 1, 1e-4f) << yaw;
    EXPECT_FLOAT_EQ(layout.preferredHeight, 37 + yaw);
  }
}

class StandaloneCameraTest : public PointerRunTest {
 protected:
  /// The game run, with a standalone camera in place of the game's.
  MainCameraStandalone& BuildWithStandalone(Vec3 at) {
    // BuildRun calls this after it has made the camera object and before the first frame, so the
    // standalone camera has its position and limits by the time it first runs.
    BuildRun([&] {
      cameraObject->GetComponent<MainCamera>()->Destroy();
      cameraObject->transform.SetPosition(at);
      auto& cam = cameraObject->AddComponent<MainCameraStandalone>();
      cam.clampMin = Vec3(-30, 0, -30);
      cam.clampMax = Vec3(30, 0, 30);
      cam.clampZoomMin = 20;
      cam.clampZoomMax = 50;
    });
    return *cameraObject->GetComponent<MainCameraStandalone>();
  }
  Camera& View() { return *cameraObject->GetComponent<Camera>(); }
};

TEST_F(StandaloneCameraTest, ZoomsWithoutStoringAndStaysStrictlyInItsBounds) {
  // Clearing the frame rate first means the 60 checked below was set while the run was built.
  Time::SetTargetFrameRate(0);
  MainCameraStandalone& cam = BuildWithStandalone(Vec3(500, 60, 500));
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  // The bounds hold the lowest and highest x in x and y, and the lowest and highest z in z and w.
  Vec4 bounds = cam.Bounds();
  // A camera placed outside its bounds is brought inside at its first zoom.
  EXPECT_GE(CameraAt().x, bounds.x);
  EXPECT_LE(CameraAt().x, bounds.y);
  EXPECT_GE(CameraAt().z, bounds.z);
  EXPECT_LE(CameraAt().z, bounds.w);

  float stored = Settings::Zoom().Value();
  // The scroll is large enough to hit the limit: the field of view stops at clampZoomMax, 50. The
  // shared zoom setting must keep its value and no key may be written.
  Input::Queue({InputEvent::Kind::Wheel, Name(), Vec2(0), Vec2(0, -100)});
  Step();
  EXPECT_EQ(View().fieldOfView, 50);
  EXPECT_EQ(Settings::Zoom().Value(), stored);
  EXPECT_FALSE(Preferences::HasKey("cameraZoom"));
}

TEST_F(StandaloneCameraTest, HoldingThePrimaryButtonGrabsTheGroundAndAQuickReleaseThrows) {
  MainCameraStandalone& cam = BuildWithStandalone(Vec3(0, 60, 0));
  // The limits are widened so that they can't cut the drag short. Zooming to the current field of
  // view leaves the picture as it is.
  cam.clampMin = Vec3(-500, 0, -500);
  cam.clampMax = Vec3(500, 0, 500);
  cam.Zoom(View().fieldOfView);
  Vec3 start = CameraAt();
  Press(Vec2(640, 360));
  Step();
  // Four moves of 32 pixels make 128, a tenth of the 1280 pixel width. The pointer's height stays
  // at 360, so only the camera's z may change.
  for (int i = 1; i <= 4; ++i) {
    Move(Vec2(640 + 32 * i, 360));
    Step();
  }
  Vec3 grabbed = CameraAt();
  // A tenth of the screen's width to the right moves the view by a tenth of the grab speed.
  EXPECT_NEAR(grabbed.z, start.z - 0.1f * cam.grabSpeed, 1e-3f);
  EXPECT_NEAR(grabbed.x, start.x, 1e-4f);
  // The button goes up right after the last move, with no still frame between, so the drag's speed
  // carries on. In the five frames that follow the pointer doesn't move, and z must still fall
  // further.
  Release(Vec2(640 + 128, 360));
  Step(5);
  EXPECT_LT(CameraAt().z, grabbed.z);
}

}  // namespace
}  // namespace tamsel::testing
