#include "interface/camera/main_camera.h"

#include <algorithm>

#include "framework/extensions.h"
#include "framework/scene_statics.h"
#include "framework/values/meta_reader.h"
#include "game/controller/game_controller.h"
#include "game/controller/tamsel_game_controller.h"
#include "interface/input/ui_controller.h"
#include "interface/menus/menu.h"
#include "interface/settings/settings.h"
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

const Name kSelectedHero("selectedHero");
// Below this squared length (in screen fractions) the pointer has not moved since the press.
constexpr float kStill = 9.99999944e-11f;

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

tamsel::Camera& MainCamera::Own() const {
  auto* camera = GetObject().GetComponent<tamsel::Camera>();
  if (!camera)
    throw InvalidOperationError("MainCamera on " + GetObject().GetName() + ": no Camera");
  return *camera;
}

void MainCamera::Created() {
  ResetAtSceneUnload(&Mode, [] {
    Mode = DefaultMode;
    Camera = nullptr;
  });
  Camera = &Own();
  _facingVector = GetTransform().Rotation() * Vec3(0, 0, 1);
  _desiredY = GetTransform().Position().y;
}

void MainCamera::FirstFrame() {
  if (UIController::HM) {
    auto selected = DVMeta<MemberPtr>::GetOrDefaultReactive(UIController::HM, kSelectedHero);
    _watches.Add(Extensions::SubscribeAndDo(*selected.obj,
                                            [this](const MemberPtr& hero) { GlideTo(hero); }));
    _watches.Add(std::move(selected).ToDisposable());
  }
  Zoom(StoredZoom(clampZoomMin, clampZoomMax));
}

void MainCamera::Destroyed() {
  _watches.Dispose();
  StopGlide();
  if (Camera.Get() == GetObject().GetComponent<tamsel::Camera>()) Camera = nullptr;
}

float MainCamera::StoredZoom(float min, float max) {
  // A zoom this camera would refuse is a damaged store, not a wish for its nearest limit.
  float stored = Settings::Zoom().Value();
  return stored >= min && stored <= max ? stored : Settings::ReferenceZoom;
}

void MainCamera::Zoom(float newFov) {
  tamsel::Camera& camera = Own();
  camera.fieldOfView = std::clamp(newFov, clampZoomMin, clampZoomMax);
  Settings::Zoom().SetValue(camera.fieldOfView);
  UpdateClamping();
  UpdatePosition(GetTransform().Position());
}

void MainCamera::ZoomDelta(float delta) { Zoom(Own().fieldOfView + delta); }

void MainCamera::UpdateClamping() {
  tamsel::Camera& camera = Own();
  LayerMask mask = MaskOf(layer);
  auto corner = [&](Vec2 viewport) {
    std::optional<RaycastHit> hit = Physics::Raycast(camera.ViewportPointToRay(viewport),
                                                     camera.farClip, mask, QueryTriggers::Include);
    return hit ? hit->point : Vec3(0);
  };
  Vec3 a = corner(Vec2(1, 1)), b = corner(Vec2(0, 1)), c = corner(Vec2(0, 0));
  Vec3 p = GetTransform().Position();
  _minX = p.x - a.x + clampMin.x;
  _maxX = clampMax.x - (c.x - p.x);
  float half = std::abs(a.z - b.z) * 0.5f;
  _minZ = clampMin.z + half;
  _maxZ = clampMax.z - half;
  auto widen = [this](float& lo, float& hi) {
    if (hi - lo >= minMovement) return;
    float centre = (lo + hi) * 0.5f;
    lo = centre - minMovement * 0.5f;
    hi = centre + minMovement * 0.5f;
  };
  widen(_minX, _maxX);
  widen(_minZ, _maxZ);
}

void MainCamera::UpdatePosition(Vec3 newPos) {
  Vec3 at = GetTransform().Position();
  // A camera already outside may stay there, but never goes further out.
  float x = std::clamp(newPos.x, std::min(at.x, _minX), std::max(at.x, _maxX));
  float z = std::clamp(newPos.z, std::min(at.z, _minZ), std::max(at.z, _maxZ));
  GetTransform().SetPosition(Vec3(x, newPos.y, z));
}

void MainCamera::MoveFromGrabDelta(Vec2 d) {
  UpdatePosition(_initialCameraPosition + Vec3(d.y * grabSpeed, 0, -d.x * grabSpeed));
}

void MainCamera::LateFrame() {
  Vec2 wheel = Input::Wheel();
  if (wheel.y != 0 && !Menu::Active()) ZoomDelta(wheel.y * zoomSpeedScroll);

  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() >= 2) {
    const Touch& t0 = touches[0];
    const Touch& t1 = touches[1];
    float before = glm::distance(t0.position - t0.delta, t1.position - t1.delta);
    float now = glm::distance(t0.position, t1.position);
    ZoomDelta((before - now) * zoomSpeedTouch / GameController::DPIScale);
    _pinching = true;
  }

  if (!UIController::Pressed || UIController::PressedOverUI) {
    _pressed = false;
    if (_pinching) {
      _pinching = false;
      _grabMotion.clear();
    }
    if (!_grabMotion.empty()) {
      Vec2 sum(0);
      for (const Vec2& step : _grabMotion) sum += step;
      _throwVec = sum / static_cast<float>(_grabMotion.size());
      _grabMotion.clear();
      _prevCameraDXY = _prevInputDXY;
    }
    if (glm::dot(_throwVec, _throwVec) >= throwMagnitudeLimit) {
      _prevCameraDXY += _throwVec;
      MoveFromGrabDelta(_prevCameraDXY);
      _throwVec *= 1 + throwDampener * Time::UnscaledDelta();
    }
    return;
  }

  _throwVec = Vec2(0);
  bool wasPressed = _pressed;
  _pressed = true;
  if (_pinching) return;
  Pan(Input::PointerPosition(), Host::Get().ScreenSize(), wasPressed);
}

void MainCamera::Pan(Vec2 pointer, Vec2 screen, bool wasPressed) {
  if (Mode == PanMode::Push) {
    EventSystem* events = EventSystem::Find();
    float t = events ? events->dragThreshold : 10;
    float horizontal = pushPadding * screen.x * t;
    float vertical = pushPadding * screen.y * t;
    float h = pointer.x <= horizontal ? -1.0f : pointer.x >= screen.x - horizontal ? 1.0f : 0.0f;
    float v = pointer.y <= vertical ? 1.0f : pointer.y >= screen.y - vertical ? -1.0f : 0.0f;
    if (h == 0 && v == 0) return;
    StopGlide();
    UpdatePosition(GetTransform().Position() +
                   Vec3(v, 0, h) * (pushSpeed * t * Time::UnscaledDelta()));
    return;
  }
  if (!wasPressed) {
    _prevInputDXY = Vec2(0);
    _initialCameraPosition = GetTransform().Position();
    _initialMousePosition = UIController::InitialMousePosition;
    _grabMotion.clear();
  }
  Vec2 d((pointer.x - _initialMousePosition.x) / screen.x,
         (pointer.y - _initialMousePosition.y) / screen.y);
  if (glm::dot(d, d) < kStill) return;
  StopGlide();
  if (wasPressed) {
    if (static_cast<int>(_grabMotion.size()) >= throwHistoryCount && !_grabMotion.empty()) {
      _grabMotion.pop_back();
    }
    _grabMotion.push_front(d - _prevInputDXY);
  }
  _prevInputDXY = d;
  MoveFromGrabDelta(d);
}

void MainCamera::GlideTo(const MemberPtr& hero) {
  StopGlide();
  if (!hero) return;
  Vec3 at = hero->GameObject().transform.Position();
  Vec3 target = at + _facingVector * ((_desiredY - at.y) / _facingVector.y);
  _heroSnap = TweenPos(GetTransform(), target, heroSnapTime, &Tween::EaseIO(),
                       [self = Ref<MainCamera>(this)] {
                         if (self) self->_heroSnap = nullptr;
                       });
  _throwVec = Vec2(0);
  _grabMotion.clear();
}

void MainCamera::StopGlide() {
  if (_heroSnap) _heroSnap->Dispose();
  _heroSnap = nullptr;
}

void MainCamera::Describe(Type<MainCamera>& type) {
  type.Field("_layer", &MainCamera::layer)
      .Field("_clampMin", &MainCamera::clampMin)
      .Field("_clampMax", &MainCamera::clampMax)
      .Field("_minMovement", &MainCamera::minMovement)
      .Field("_zoomSpeedScroll", &MainCamera::zoomSpeedScroll)
      .Field("_zoomSpeedTouch", &MainCamera::zoomSpeedTouch)
      .Field("_heroSnapTime", &MainCamera::heroSnapTime)
      .Field("_clampZoomMin", &MainCamera::clampZoomMin)
      .Field("_clampZoomMax", &MainCamera::clampZoomMax)
      .Field("_grabSpeed", &MainCamera::grabSpeed)
      .Field("_throwHistoryCount", &MainCamera::throwHistoryCount)
      .Field("_throwMagnitudeLimit", &MainCamera::throwMagnitudeLimit)
      .Field("_throwDampener", &MainCamera::throwDampener)
      .Field("_pushSpeed", &MainCamera::pushSpeed)
      .Field("_pushPadding", &MainCamera::pushPadding);
}

tamsel::Camera& MainCameraStandalone::Own() const {
  auto* camera = GetObject().GetComponent<tamsel::Camera>();
  if (!camera) {
    throw InvalidOperationError("MainCameraStandalone on " + GetObject().GetName() + ": no Camera");
  }
  return *camera;
}

void MainCameraStandalone::Created() {
  ResetAtSceneUnload(&MainCameraStandalone::Mode, [] {
    MainCameraStandalone::Mode = MainCameraStandalone::DefaultMode;
    MainCameraStandalone::Camera = nullptr;
  });
  Time::SetTargetFrameRate(60);
  Camera = &Own();
}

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

void MainCameraStandalone::ZoomDelta(float delta) { Zoom(Own().fieldOfView + delta); }

void MainCameraStandalone::UpdateClamping() {
  tamsel::Camera& camera = Own();
  LayerMask mask = MaskOf(layer);
  auto corner = [&](Vec2 viewport) {
    std::optional<RaycastHit> hit = Physics::Raycast(camera.ViewportPointToRay(viewport),
                                                     camera.farClip, mask, QueryTriggers::Include);
    return hit ? hit->point : Vec3(0);
  };
  Vec3 a = corner(Vec2(1, 1)), b = corner(Vec2(0, 1)), c = corner(Vec2(0, 0));
  Vec3 p = GetTransform().Position();
  _minX = p.x - a.x + clampMin.x;
  _maxX = clampMax.x - (c.x - p.x);
  float half = std::abs(a.z - b.z) * 0.5f;
  _minZ = clampMin.z + half;
  _maxZ = clampMax.z - half;
  auto widen = [this](float& lo, float& hi) {
    if (hi - lo >= minMovement) return;
    float centre = (lo + hi) * 0.5f;
    lo = centre - minMovement * 0.5f;
    hi = centre + minMovement * 0.5f;
  };
  widen(_minX, _maxX);
  widen(_minZ, _maxZ);
}

void MainCameraStandalone::UpdatePosition(Vec3 newPos) {
  GetTransform().SetPosition(
      Vec3(std::clamp(newPos.x, _minX, _maxX), newPos.y, std::clamp(newPos.z, _minZ, _maxZ)));
}

void MainCameraStandalone::MoveFromGrabDelta(Vec2 d) {
  UpdatePosition(_initialCameraPosition + Vec3(d.y * grabSpeed, 0, -d.x * grabSpeed));
}

void MainCameraStandalone::Frame() {
  Vec2 wheel = Input::Wheel();
  if (wheel.y != 0) ZoomDelta(wheel.y * zoomSpeedScroll);

  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() >= 2) {
    const Touch& t0 = touches[0];
    const Touch& t1 = touches[1];
    float before = glm::distance(t0.position - t0.delta, t1.position - t1.delta);
    float now = glm::distance(t0.position, t1.position);
    ZoomDelta((before - now) * zoomSpeedTouch / GameController::DPIScale);
    _pinching = true;
  }

  if (!Input::GetButton(Name("Fire1"))) {
    _pressed = false;
    if (_pinching) {
      _pinching = false;
      _grabMotion.clear();
    }
    if (!_grabMotion.empty()) {
      Vec2 sum(0);
      for (const Vec2& step : _grabMotion) sum += step;
      _throwVec = sum / static_cast<float>(_grabMotion.size());
      _grabMotion.clear();
    }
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
  if (_pinching) return;
  Pan(Input::PointerPosition(), Host::Get().ScreenSize(), wasPressed);
}

void MainCameraStandalone::Pan(Vec2 pointer, Vec2 screen, bool wasPressed) {
  if (Mode == PanMode::Push) {
    EventSystem* events = EventSystem::Find();
    float t = events ? events->dragThreshold : 10;
    float horizontal = pushPadding * screen.x * t;
    float vertical = pushPadding * screen.y * t;
    float h = pointer.x <= horizontal ? -1.0f : pointer.x >= screen.x - horizontal ? 1.0f : 0.0f;
    float v = pointer.y <= vertical ? 1.0f : pointer.y >= screen.y - vertical ? -1.0f : 0.0f;
    if (h == 0 && v == 0) return;
    UpdatePosition(GetTransform().Position() +
                   Vec3(v, 0, h) * (pushSpeed * t * Time::UnscaledDelta()));
    return;
  }
  if (!wasPressed) {
    _prevDXY = Vec2(0);
    _initialCameraPosition = GetTransform().Position();
    _initialMousePosition = pointer;
    _grabMotion.clear();
  }
  Vec2 d((pointer.x - _initialMousePosition.x) / screen.x,
         (pointer.y - _initialMousePosition.y) / screen.y);
  if (wasPressed) {
    if (static_cast<int>(_grabMotion.size()) >= throwHistoryCount && !_grabMotion.empty()) {
      _grabMotion.pop_back();
    }
    _grabMotion.push_front(d - _prevDXY);
  }
  _prevDXY = d;
  MoveFromGrabDelta(d);
}

void MainCameraStandalone::Describe(Type<MainCameraStandalone>& type) {
  type.Field("_layer", &MainCameraStandalone::layer)
      .Field("_clampMin", &MainCameraStandalone::clampMin)
      .Field("_clampMax", &MainCameraStandalone::clampMax)
      .Field("_minMovement", &MainCameraStandalone::minMovement)
      .Field("_zoomSpeedScroll", &MainCameraStandalone::zoomSpeedScroll)
      .Field("_zoomSpeedTouch", &MainCameraStandalone::zoomSpeedTouch)
      .Field("_clampZoomMin", &MainCameraStandalone::clampZoomMin)
      .Field("_clampZoomMax", &MainCameraStandalone::clampZoomMax)
      .Field("_grabSpeed", &MainCameraStandalone::grabSpeed)
      .Field("_throwHistoryCount", &MainCameraStandalone::throwHistoryCount)
      .Field("_throwMagnitudeLimit", &MainCameraStandalone::throwMagnitudeLimit)
      .Field("_throwDampener", &MainCameraStandalone::throwDampener)
      .Field("_pushSpeed", &MainCameraStandalone::pushSpeed)
      .Field("_pushPadding", &MainCameraStandalone::pushPadding);
}

}  // namespace tamsel
