#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "services/tween/tween.h"

namespace tamsel {

template <class T>
class Type;

/// Moves the game scene's perspective camera over the field. It pans by grabbing (the ground
/// follows the pointer and a quick release throws the view on) or, while something is dragged onto
/// the field, by pushing at the screen edges; it zooms by wheel and pinch, storing the field of
/// view as the player's zoom; it keeps the view inside a world rectangle and glides to the hero the
/// player selects. It runs after every per-frame update, so that the input step has run.
class MainCamera final : public Component {
 public:
  enum class PanMode { Grab = 0, Push = 1 };

  /// The scene's camera, for world-to-screen conversion; none outside the game scene.
  static inline Ref<tamsel::Camera> Camera;
  /// Placing a hero or dragging an item sets Push and restores `DefaultMode`.
  static inline PanMode Mode = PanMode::Grab;
  static constexpr PanMode DefaultMode = PanMode::Grab;

  // Editor values.
  std::vector<std::string> layer{"GroundHeroPlacement"};  // the ground measured for the bounds
  Vec3 clampMin{-50, 0, -50}, clampMax{50, 0, 50};
  float minMovement = 4;
  float zoomSpeedScroll = -5;
  float zoomSpeedTouch = 0.1f;
  float heroSnapTime = 0.5f;
  float clampZoomMin = 20, clampZoomMax = 60;
  float grabSpeed = 40;
  int throwHistoryCount = 4;
  float throwMagnitudeLimit = 1e-6f;
  float throwDampener = -4;
  float pushSpeed = 1;
  float pushPadding = 0.01f;

  /// The player's stored zoom, or the default zoom when it lies outside [min, max].
  static float StoredZoom(float min, float max);

  void Zoom(float newFov);
  void ZoomDelta(float delta);
  void UpdateClamping();
  void UpdatePosition(Vec3 newPos);
  void MoveFromGrabDelta(Vec2 d);

  /// The allowed camera positions as of the last zoom: min x, max x, min z, max z.
  Vec4 Bounds() const { return Vec4(_minX, _maxX, _minZ, _maxZ); }
  bool Gliding() const { return _heroSnap && !_heroSnap->Disposed(); }

  void Created() override;
  void FirstFrame() override;
  void LateFrame() override;
  void Destroyed() override;

  static void Describe(Type<MainCamera>& type);

 private:
  tamsel::Camera& Own() const;
  void Pan(Vec2 pointer, Vec2 screen, bool wasPressed);
  void GlideTo(const MemberPtr& hero);
  void StopGlide();

  bool _pressed = false;
  Vec3 _initialCameraPosition{0, 0, 0};
  Vec3 _initialMousePosition{0, 0, 0};
  std::deque<Vec2> _grabMotion;  // newest first
  Vec2 _prevInputDXY{0, 0};
  Vec2 _prevCameraDXY{0, 0};
  Vec2 _throwVec{0, 0};
  Vec3 _facingVector{0, 0, 1};
  float _desiredY = 0;
  float _minX = 0, _maxX = 0, _minZ = 0, _maxZ = 0;
  bool _pinching = false;
  Tween::HandlePtr _heroSnap;
  DisposableBag _watches;
};

/// A reduced camera for scenes without the game's interface: it grabs and throws while the primary
/// button is held, zooms by wheel and pinch without storing the zoom, keeps strictly inside its
/// bounds and never glides. It asks the host for 60 frames a second.
class MainCameraStandalone final : public Component {
 public:
  using PanMode = MainCamera::PanMode;
  static inline Ref<tamsel::Camera> Camera;
  static inline PanMode Mode = PanMode::Grab;
  static constexpr PanMode DefaultMode = PanMode::Grab;

  // Editor values, as on the game's camera.
  std::vector<std::string> layer{"GroundHeroPlacement"};
  Vec3 clampMin{-50, 0, -50}, clampMax{50, 0, 50};
  float minMovement = 4;
  float zoomSpeedScroll = -5;
  float zoomSpeedTouch = 0.1f;
  float clampZoomMin = 20, clampZoomMax = 60;
  float grabSpeed = 40;
  int throwHistoryCount = 4;
  float throwMagnitudeLimit = 1e-6f;
  float throwDampener = -4;
  float pushSpeed = 1;
  float pushPadding = 0.01f;

  void Zoom(float newFov);
  void ZoomDelta(float delta);
  void UpdateClamping();
  void UpdatePosition(Vec3 newPos);
  Vec4 Bounds() const { return Vec4(_minX, _maxX, _minZ, _maxZ); }

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void Destroyed() override;

  static void Describe(Type<MainCameraStandalone>& type);

 private:
  tamsel::Camera& Own() const;
  void Pan(Vec2 pointer, Vec2 screen, bool wasPressed);
  void MoveFromGrabDelta(Vec2 d);

  bool _pressed = false;
  bool _pinching = false;
  Vec3 _initialCameraPosition{0, 0, 0};
  Vec2 _initialMousePosition{0, 0};
  std::deque<Vec2> _grabMotion;  // newest first
  Vec2 _prevDXY{0, 0};
  Vec2 _throwVec{0, 0};
  float _minX = 0, _maxX = 0, _minZ = 0, _maxZ = 0;
};

}  // namespace tamsel
