/*
 * Turns wheel, touch and pointer input into camera moves over the ground. Once a frame a camera
 * applies the wheel and calls `Steer`, which handles pinches and throws itself and passes a held
 * press on to the subclass's `Pan`. Pushes, grabs and throws all end in `UpdatePosition`, which
 * clamps to `_bounds`. `Zoom` measures those bounds, so both cameras call it in `FirstFrame`. A
 * glide to a hero works apart from this, through a tween on the transform.
 */
#include "interface/camera/main_camera.h"

#include <algorithm>
#include <typeinfo>

#include "framework/extensions.h"
#include "framework/scene_statics.h"
#include "framework/values/meta_reader.h"
#include "game/controller/game_controller.h"
#include "game/controller/tamsel_game_controller.h"
#include "interface/input/ui_controller.h"
#include "interface/menus/menu.h"
#include "interface/settings/settings.h"
#include "platform/core/type_name.h"
#include "platform/data/type.h"
#include "platform/host/host.h"
#include "platform/host/input.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "platform/ui/event_system.h"

namespace tamsel {

namespace {

// Below this squared length (in screen fractions) the pointer has not moved since the press.
constexpr float kStill = 9.99999944e-11f;

// Sets one bit per named layer. An unknown name throws, since a mask without it would quietly
// measure the wrong ground.
LayerMask MaskOf(const std::vector<std::string>& names) {
  LayerMask mask = 0;
  for (const std::string& name : names) {
    int layer = Layers::NameToLayer(name);
    if (layer < 0) throw ArgumentError("MainCamera: no layer named " + name);
    mask |= Layers::Bit(layer);
  }
  return mask;
}

}  // namespace

tamsel::Camera& PanningCamera::Own() const {
  auto* camera = GetObject().GetComponent<tamsel::Camera>();
  if (!camera) {
    throw InvalidOperationError(TypeName(typeid(*this)) + " on " + GetObject().GetName() +
                                ": no Camera");
  }
  return *camera;
}

void PanningCamera::ZoomDelta(float delta) { Zoom(Own().fieldOfView + delta); }

// Casts rays through the top right (a), top left (b) and bottom left (c) of the view, then works
// out how far the camera can go before those ground points pass the clamp limits. With p.x = 10,
// a.x = -10, c.x = 20 and limits of -50 and 50, x may run from -30 to 40. In z the view counts as
// centred on the camera, so half the width of its top edge is taken off each side.
void PanningCamera::UpdateClamping() {
  tamsel::Camera& camera = Own();
  LayerMask mask = MaskOf(layer);
  auto corner = [&](Vec2 viewport) {
    std::optional<RaycastHit> hit = Physics::Raycast(camera.ViewportPointToRay(viewport),
                                                     camera.farClip, mask, QueryTriggers::Include);
    return hit ? hit->point : Vec3(0);
  };
  Vec3 a = corner(Vec2(1, 1)), b = corner(Vec2(0, 1)), c = corner(Vec2(0, 0));
  Vec3 p = GetTransform().Position();
  float half = std::abs(a.z - b.z) * 0.5f;
  _bounds =
      Vec4(p.x - a.x + clampMin.x, clampMax.x - (c.x - p.x), clampMin.z + half, clampMax.z - half);
  // A range narrower than `minMovement`, or reversed because the view is wider than the field,
  // becomes a band of that width around its centre: 3 to 1 with a minimum of 4 becomes 0 to 4.
  // This also keeps the low end below the high end, which std::clamp needs.
  auto widen = [this](float& lo, float& hi) {
    if (hi - lo >= minMovement) return;
    float centre = (lo + hi) * 0.5f;
    lo = centre - minMovement * 0.5f;
    hi = centre + minMovement * 0.5f;
  };
  widen(_bounds.x, _bounds.y);
  widen(_bounds.z, _bounds.w);
}

void PanningCamera::Steer(bool pressed) {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() >= 2) {
    const Touch& t0 = touches[0];
    const Touch& t1 = touches[1];
    // Position minus delta is where each finger was before this move. Fingers spreading from 200
    // to 260 pixels give (200 - 260) * 0.1 = -6 at a DPI scale of 1, which narrows the field of
    // view and so zooms in.
    float before = glm::distance(t0.position - t0.delta, t1.position - t1.delta);
    float now = glm::distance(t0.position, t1.position);
    ZoomDelta((before - now) * zoomSpeedTouch / GameController::DPIScale);
    _pinching = true;
  }

  if (!pressed) {
    _pressed = false;
    // Steps grabbed before a pinch are dropped, so letting go after it throws nothing.
    if (_pinching) {
      _pinching = false;
      _grabMotion.clear();
    }
    // On release the mean of the last steps becomes the throw, in screen fractions per frame.
    // Clearing the steps makes this happen once per grab.
    if (!_grabMotion.empty()) {
      Vec2 sum(0);
      for (const Vec2& step : _grabMotion) sum += step;
      _throwVec = sum / static_cast<float>(_grabMotion.size());
      _grabMotion.clear();
    }
    // A throw carries on the grab's offset from the same starting position. The limit is compared
    // with a squared length, so 1e-6 ends the throw below 0.001 of the screen per frame. With a
    // dampener of -4, a frame of 0.02 s scales the step by 0.92.
    if (glm::dot(_throwVec, _throwVec) >= throwMagnitudeLimit) {
      _prevDXY += _throwVec;
      MoveFromGrabDelta(_prevDXY);
      _throwVec *= 1 + throwDampener * Time::UnscaledDelta();
    }
    return;
  }

  _throwVec = Vec2(0);
  bool wasPressed = _pressed;
  _pressed = true;
  // `_pinching` is cleared only on release, so a finger left down after a pinch does not start to
  // pan.
  if (_pinching) return;
  Pan(Input::PointerPosition(), Host::Get().ScreenSize(), wasPressed);
}

std::optional<Vec3> PanningCamera::PushStep(Vec2 pointer, Vec2 screen) const {
  EventSystem* events = EventSystem::Find();
  float t = events ? events->dragThreshold : 10;
  // The edge zone grows with the drag threshold: 0.01 * 1920 * 10 makes it 192 pixels wide on each
  // side.
  float horizontal = pushPadding * screen.x * t;
  float vertical = pushPadding * screen.y * t;
  float h = pointer.x <= horizontal ? -1.0f : pointer.x >= screen.x - horizontal ? 1.0f : 0.0f;
  float v = pointer.y <= vertical ? 1.0f : pointer.y >= screen.y - vertical ? -1.0f : 0.0f;
  if (h == 0 && v == 0) return std::nullopt;
  // Screen vertical maps to world x and screen horizontal to world z; the bottom edge pushes
  // towards +x, the left edge towards -z.
  return Vec3(v, 0, h) * (pushSpeed * t * Time::UnscaledDelta());
}

void PanningCamera::StartGrab(Vec2 from) {
  _prevDXY = Vec2(0);
  _initialCameraPosition = GetTransform().Position();
  _initialMousePosition = from;
  _grabMotion.clear();
}

Vec2 PanningCamera::GrabOffset(Vec2 pointer, Vec2 screen) const {
  return Vec2((pointer.x - _initialMousePosition.x) / screen.x,
              (pointer.y - _initialMousePosition.y) / screen.y);
}

void PanningCamera::Grab(Vec2 offset, bool wasPressed) {
  if (wasPressed) {
    // The oldest step leaves at the back before the new one enters at the front. The emptiness
    // test keeps a history count of 0 from popping an empty deque.
    if (static_cast<int>(_grabMotion.size()) >= throwHistoryCount && !_grabMotion.empty()) {
      _grabMotion.pop_back();
    }
    _grabMotion.push_front(offset - _prevDXY);
  }
  _prevDXY = offset;
  MoveFromGrabDelta(offset);
}

void PanningCamera::StopThrow() {
  _throwVec = Vec2(0);
  _grabMotion.clear();
}

void PanningCamera::MoveFromGrabDelta(Vec2 d) {
  // The target is worked out from where the grab began, not from the last frame, so clamping adds
  // up no error. Dragging right by 0.1 of the screen at a speed of 40 moves the camera by -4 in z.
  UpdatePosition(_initialCameraPosition + Vec3(d.y * grabSpeed, 0, -d.x * grabSpeed));
}

void MainCamera::Created() {
  ResetAtSceneUnload(&Mode, [] {
    Mode = DefaultMode;
    Camera = nullptr;
  });
  Camera = &Own();
  // Direction and height are taken once from the scene's placement; `GlideTo` uses them to bring
  // every hero to the same spot in the view.
  _facingVector = GetTransform().Rotation() * Vec3(0, 0, 1);
  _desiredY = GetTransform().Position().y;
}

void MainCamera::FirstFrame() {
  if (UIController::HM) {
    auto selected =
        DVMeta<MemberPtr>::GetOrDefaultReactive(UIController::HM, UIController::SelectedHero);
    // Runs at once for the current selection too, so a hero selected before this camera started is
    // glided to.
    _watches.Add(Extensions::SubscribeAndDo(*selected.obj,
                                            [this](const MemberPtr& hero) { GlideTo(hero); }));
    _watches.Add(std::move(selected).ToDisposable());
  }
  Zoom(StoredZoom(clampZoomMin, clampZoomMax));
}

void MainCamera::Destroyed() {
  _watches.Dispose();
  StopGlide();
  // Clears the static only while it still names this camera, so one that has since taken its place
  // stays registered.
  if (Camera.Get() == GetObject().GetComponent<tamsel::Camera>()) Camera = nullptr;
}

float MainCamera::StoredZoom(float min, float max) {
  // A zoom this camera would refuse is a damaged store, not a wish for its nearest limit.
  float stored = Settings::Zoom().Value();
  // NaN fails both comparisons and so gives the reference zoom as well.
  return stored >= min && stored <= max ? stored : Settings::ReferenceZoom;
}

void MainCamera::Zoom(float newFov) {
  tamsel::Camera& camera = Own();
  camera.fieldOfView = std::clamp(newFov, clampZoomMin, clampZoomMax);
  Settings::Zoom().SetValue(camera.fieldOfView);
  // The corner rays depend on the field of view just set, so the bounds are measured after it, and
  // the position is then clamped to the new bounds.
  UpdateClamping();
  UpdatePosition(GetTransform().Position());
}

// With x bounds of -30 to 40 and the camera at 45 after a glide, the range is -30 to 45: a move to
// 50 stays at 45, and a move to 42 is taken. Height is not clamped.
void MainCamera::UpdatePosition(Vec3 newPos) {
  Vec3 at = GetTransform().Position();
  // A camera already outside may stay there, but never goes further out.
  float x = std::clamp(newPos.x, std::min(at.x, _bounds.x), std::max(at.x, _bounds.y));
  float z = std::clamp(newPos.z, std::min(at.z, _bounds.z), std::max(at.z, _bounds.w));
  GetTransform().SetPosition(Vec3(x, newPos.y, z));
}

void MainCamera::LateFrame() {
  Vec2 wheel = Input::Wheel();
  if (wheel.y != 0 && !Menu::Active()) ZoomDelta(wheel.y * zoomSpeedScroll);
  // A press over the interface counts as no press, so a throw under way goes on.
  Steer(UIController::Pressed && !UIController::PressedOverUI);
}

void MainCamera::Pan(Vec2 pointer, Vec2 screen, bool wasPressed) {
  if (Mode == PanMode::Push) {
    std::optional<Vec3> step = PushStep(pointer, screen);
    if (!step) return;
    StopGlide();
    UpdatePosition(GetTransform().Position() + *step);
    return;
  }
  if (!wasPressed) StartGrab(Vec2(UIController::InitialMousePosition));
  Vec2 d = GrabOffset(pointer, screen);
  // A press that has not moved returns before `StopGlide`, so a plain click does not break off a
  // glide.
  if (glm::dot(d, d) < kStill) return;
  StopGlide();
  Grab(d, wasPressed);
}

void MainCamera::GlideTo(const MemberPtr& hero) {
  StopGlide();
  if (!hero) return;
  Vec3 at = hero->GameObject().transform.Position();
  // Goes back from the hero along the view direction to the camera's height, which puts the hero
  // in the middle of the view. For a hero at the origin, height 20 and direction (-0.6, -0.8, 0),
  // the factor is -25 and the target (15, 20, 0). The direction must not be level, as its y is the
  // divisor. The target is not clamped to the bounds.
  Vec3 target = at + _facingVector * ((_desiredY - at.y) / _facingVector.y);
  _heroSnap = TweenPos(GetTransform(), target, heroSnapTime, &Tween::EaseIO(),
                       [self = Ref<MainCamera>(this)] {
                         if (self) self->_heroSnap = nullptr;
                       });
  // A throw left running would keep writing positions from the old grab against the tween.
  StopThrow();
}

void MainCamera::StopGlide() {
  if (_heroSnap) _heroSnap->Dispose();
  _heroSnap = nullptr;
}

void MainCamera::Describe(Type<MainCamera>& type) {
  DescribeShared(type);
  type.Field("_heroSnapTime", &MainCamera::heroSnapTime);
}

void MainCameraStandalone::Created() {
  ResetAtSceneUnload(&MainCameraStandalone::Mode, [] {
    MainCameraStandalone::Mode = MainCameraStandalone::DefaultMode;
    MainCameraStandalone::Camera = nullptr;
  });
  Time::SetTargetFrameRate(60);
  Camera = &Own();
}

// Starts from the field of view set in the scene, and measures the first bounds.
void MainCameraStandalone::FirstFrame() { Zoom(Own().fieldOfView); }

void MainCameraStandalone::Destroyed() {
  if (Camera.Get() == GetObject().GetComponent<tamsel::Camera>()) Camera = nullptr;
}

void MainCameraStandalone::Zoom(float newFov) {
  tamsel::Camera& camera = Own();
  camera.fieldOfView = std::clamp(newFov, clampZoomMin, clampZoomMax);
  UpdateClamping();
  UpdatePosition(GetTransform().Position());
}

void MainCameraStandalone::UpdatePosition(Vec3 newPos) {
  // A camera outside the bounds is brought to the nearest edge at once; `MainCamera` would let it
  // stay.
  GetTransform().SetPosition(Vec3(std::clamp(newPos.x, _bounds.x, _bounds.y), newPos.y,
                                  std::clamp(newPos.z, _bounds.z, _bounds.w)));
}

void MainCameraStandalone::Frame() {
  Vec2 wheel = Input::Wheel();
  if (wheel.y != 0) ZoomDelta(wheel.y * zoomSpeedScroll);
  Steer(Input::GetButton(Name("Fire1")));
}

void MainCameraStandalone::Pan(Vec2 pointer, Vec2 screen, bool wasPressed) {
  if (Mode == PanMode::Push) {
    if (std::optional<Vec3> step = PushStep(pointer, screen)) {
      UpdatePosition(GetTransform().Position() + *step);
    }
    return;
  }
  // The grab starts at the current pointer, so its first offset is zero and the camera does not
  // jump.
  if (!wasPressed) StartGrab(pointer);
  Grab(GrabOffset(pointer, screen), wasPressed);
}

void MainCameraStandalone::Describe(Type<MainCameraStandalone>& type) { DescribeShared(type); }

}  // namespace tamsel
