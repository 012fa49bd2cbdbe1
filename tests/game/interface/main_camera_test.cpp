// The game camera: zoom limits and the stored zoom, bounds, grabbing, throwing, pushing at the
// edges and the glide to a selected hero.

#include <cmath>
#include <string>

#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/value_kinds.h"
#include "interface/settings/settings.h"
#include "pointer_run.h"

namespace tamsel::testing {
namespace {

class MainCameraTest : public PointerRunTest {
 protected:
  /// A run whose view may roam far, so that pans are not bounded.
  void BuildWide() {
    BuildRun([this] {
      Cam().clampMin = Vec3(-200, 0, -200);
      Cam().clampMax = Vec3(200, 0, 200);
    });
  }
  Camera& View() { return *cameraObject->GetComponent<Camera>(); }
  void Wheel(float turns) {
    Input::Queue({InputEvent::Kind::Wheel, Name(), Vec2(0), Vec2(0, turns)});
  }
};

TEST_F(MainCameraTest, TheStoredZoomIsReadWithinTheLimitsOrAsItsDefault) {
  struct Case {
    const char* what;
    std::function<void()> store;
    float fov;
  };
  const Case cases[] = {
      {"nothing stored", [] {}, 40},
      {"in range", [] { Preferences::SetFloat("cameraZoom", 30); }, 30},
      {"above the limits", [] { Preferences::SetFloat("cameraZoom", 500); }, 40},
      {"below the limits", [] { Preferences::SetFloat("cameraZoom", 1); }, 40},
      {"not a number", [] { Preferences::SetFloat("cameraZoom", NAN); }, 40},
      {"text", [] { Preferences::SetString("cameraZoom", "wide"); }, 40},
      {"an int", [] { Preferences::SetInt("cameraZoom", 30); }, 40},
  };
  for (const Case& c : cases) {
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    c.store();
    Settings::ReloadAll();
    EXPECT_EQ(MainCamera::StoredZoom(22, 58), c.fov) << c.what;
  }
  Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
  Preferences::SetFloat("cameraZoom", 500);
  Settings::ReloadAll();
  BuildRun();
  EXPECT_EQ(View().fieldOfView, 40);
  EXPECT_EQ(Settings::Zoom().Value(), 40);
  EXPECT_EQ(Preferences::GetFloat("cameraZoom"), 40);  // the damaged entry is replaced
}

TEST_F(MainCameraTest, ZoomIsClampedBeforeItIsStoredAndTheWheelZooms) {
  BuildRun();
  Cam().Zoom(100);
  EXPECT_EQ(View().fieldOfView, 58);
  EXPECT_EQ(Preferences::GetFloat("cameraZoom"), 58);
  Cam().Zoom(3);
  EXPECT_EQ(View().fieldOfView, 22);
  EXPECT_EQ(Preferences::GetFloat("cameraZoom"), 22);
  Wheel(-2);  // away from the player: wider
  Step();
  EXPECT_EQ(View().fieldOfView, 30);
  EXPECT_EQ(Preferences::GetFloat("cameraZoom"), 30);
}

TEST_F(MainCameraTest, ANarrowRangeIsWidenedToTheLeastMovementAroundItsCentre) {
  // A rectangle smaller than the view leaves no room on either axis.
  BuildRun([this] {
    Cam().clampMin = Vec3(0, 0, -20);
    Cam().clampMax = Vec3(5, 0, 20);
  });
  Vec4 bounds = Cam().Bounds();
  EXPECT_NEAR(bounds.y - bounds.x, 4, 1e-4f);
  EXPECT_NEAR(bounds.w - bounds.z, 4, 1e-4f);
  EXPECT_NEAR(bounds.z + bounds.w, 0, 1e-4f);  // the rectangle is centred on z = 0
  // The camera stands outside the widened x range: it may stay, but a grab cannot take it further.
  Vec3 p = CameraAt();
  ASSERT_LT(p.x, bounds.x);
  Cam().UpdatePosition(p - Vec3(5, 0, 0));
  EXPECT_EQ(CameraAt().x, p.x);
  Cam().UpdatePosition(p + Vec3(1, 0, 0));
  EXPECT_EQ(CameraAt().x, p.x + 1);
}

TEST_F(MainCameraTest, AGrabMovesTheGroundWithThePointerAndAPressOnTheInterfaceDoesNot) {
  BuildWide();
  Panel("Bar", Vec2(0, 0), Vec2(1280, 100), GameLayers::UI);
  Step();
  Vec3 start = CameraAt();
  Ray ray = Camera::Main()->ScreenPointToRay(Vec2(640, 360));
  Vec3 grabbed = ray.At(-ray.origin.y / ray.direction.y);
  // A tenth of the screen up moves the camera along x, a tenth to the right against z.
  Move(Vec2(640, 360));
  Step();
  Press(Vec2(640, 360));
  Step();
  Move(Vec2(768, 432));
  Step();
  Vec3 moved = CameraAt();
  EXPECT_NEAR(moved.x - start.x, 0.1f * Cam().grabSpeed, 1e-3f);
  EXPECT_NEAR(moved.z - start.z, -0.1f * Cam().grabSpeed, 1e-3f);
  EXPECT_EQ(moved.y, start.y);
  // The grabbed ground went the way the pointer went.
  Vec2 seen = Pointer::ScreenOf(grabbed);
  EXPECT_GT(seen.x, 640 + 20);
  EXPECT_GT(seen.y, 360 + 20);
  // Held still until the throw history is all zero steps: the release throws nothing.
  Step(Cam().throwHistoryCount + 1);
  Release(Vec2(768, 432));
  Step(10);
  EXPECT_NEAR(glm::distance(CameraAt(), moved), 0, 1e-4f);

  // A press that starts on the bar grabs nothing, wherever it goes.
  Move(Vec2(640, 50));
  Step();
  Press(Vec2(640, 50));
  Step();
  Move(Vec2(640, 400));
  Step(3);
  EXPECT_EQ(CameraAt(), moved);
  Release(Vec2(640, 400));
  Step();
}

TEST_F(MainCameraTest, AQuickReleaseThrowsTheViewOnAndTheThrowDiesAway) {
  BuildWide();
  Vec3 start = CameraAt();
  pointer.Drag(Vec2(640, 200), Vec2(640, 500), 6);
  Vec3 released = CameraAt();
  EXPECT_GT(released.x, start.x);
  Step(5);
  Vec3 thrown = CameraAt();
  EXPECT_GT(thrown.x, released.x + 0.5f);
  Step(300);
  Vec3 rest = CameraAt();
  Step(10);
  EXPECT_EQ(CameraAt(), rest);
  // A new press stops a throw at once.
  pointer.Drag(Vec2(640, 200), Vec2(640, 500), 6);
  Step(2);
  Press(Vec2(640, 360));
  Step();
  Vec3 caught = CameraAt();
  Step(3);
  EXPECT_EQ(CameraAt(), caught);
  Release(Vec2(640, 360));
  Step();
}

TEST_F(MainCameraTest, PushModePansOnlyWhileThePointerIsInAnEdgeBand) {
  BuildWide();
  MainCamera::Mode = MainCamera::PanMode::Push;
  Vec3 start = CameraAt();
  Move(Vec2(640, 360));
  Step();
  Press(Vec2(640, 360));
  Step(5);
  EXPECT_EQ(CameraAt(), start);
  Move(Vec2(2, 360));  // the left edge: against z
  Step(10);
  Vec3 left = CameraAt();
  EXPECT_LT(left.z, start.z);
  EXPECT_EQ(left.x, start.x);
  Move(Vec2(640, 718));  // the top edge: back along x
  Step(10);
  EXPECT_LT(CameraAt().x, left.x);
  Release(Vec2(640, 718));
  Step();
}

TEST_F(MainCameraTest, SelectingAHeroGlidesToViewItFromTheCamerasHeight) {
  BuildWide();
  Object& hero = scene().CreateObject("Hero", scene().Find("Game"));
  hero.transform.SetPosition(Vec3(20, 0, 15));
  hero.AddComponent<HMBehaviour>();
  MemberPtr member = Extensions::GetHM(&hero);
  float height = CameraAt().y;
  OSetMeta::Do(UIController::HM, Name("selectedHero"), ValueKind<MemberPtr>::ToAny(member));
  Step(60);
  Vec3 at = CameraAt();
  EXPECT_NEAR(at.y, height, 1e-3f);
  // The line of sight passes through the hero.
  Vec3 forward = cameraObject->transform.Rotation() * Vec3(0, 0, 1);
  Vec3 toHero = hero.transform.Position() - at;
  EXPECT_NEAR(glm::length(glm::cross(glm::normalize(toHero), forward)), 0, 1e-3f);
  EXPECT_FALSE(Cam().Gliding());

  // Deselecting mid-glide stops where it is.
  hero.transform.SetPosition(Vec3(-20, 0, -15));
  OSetMeta::Do(UIController::HM, Name("selectedHero"), Any());
  OSetMeta::Do(UIController::HM, Name("selectedHero"), ValueKind<MemberPtr>::ToAny(member));
  Step(5);
  OSetMeta::Do(UIController::HM, Name("selectedHero"), Any());
  Vec3 stopped = CameraAt();
  Step(30);
  EXPECT_EQ(CameraAt(), stopped);
  EXPECT_NE(stopped, at);
}

TEST_F(MainCameraTest, LeavingTheSceneResetsTheModesForTheNextRun) {
  BuildRun();
  MainCamera::Mode = MainCamera::PanMode::Push;
  UIController::State = UIController::Special;
  Press(Vec2(640, 360));
  Step();
  scene().SetBuilder([](Scene&, const std::string&) {});
  scene().Load("Elsewhere");
  Step(2);
  EXPECT_EQ(MainCamera::Mode, MainCamera::PanMode::Grab);
  EXPECT_EQ(UIController::State, UIController::Normal);
  EXPECT_FALSE(UIController::Pressed);
  EXPECT_FALSE(UIController::HM);
  EXPECT_FALSE(MainCamera::Camera);
}

}  // namespace
}  // namespace tamsel::testing
