#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/data/type.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "services/tween/tween.h"

namespace tamsel {

/// What the game's camera and the stand-alone one share: their editor values, the bounds that
/// the ground and the zoom set them, zooming by pinch, pushing at the screen edges, and grabbing
/// (the ground follows the pointer) and throwing (a quick release carries the view on).
class PanningCamera : public Component {
 public:
  enum class PanMode { Grab = 0, Push = 1 };

  // Editor values.
  std::vector<std::string> layer{"GroundHeroPlacement"};  // the ground measured for the bounds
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

  virtual void Zoom(float newFov) = 0;
  void ZoomDelta(float delta);
  void UpdateClamping();
  virtual void UpdatePosition(Vec3 newPos) = 0;

  /// The allowed camera positions as of the last zoom: min x, max x, min z, max z.
  Vec4 Bounds() const { return _bounds; }

 protected:
  /// The editor values of both cameras, under the names they are stored with.
  template <class C>
  static void DescribeShared(Type<C>& type);

  tamsel::Camera& Own() const;
  /// One frame of pinching, grabbing and throwing, with the pointer pressed on the field or not.
  void Steer(bool pressed);
  /// A press that goes on after its first frame: `wasPressed` tells whether it is.
  virtual void Pan(Vec2 pointer, Vec2 screen, bool wasPressed) = 0;
  /// The move for this frame while the pointer presses at a screen edge; none away from the edges.
  std::optional<Vec3> PushStep(Vec2 pointer, Vec2 screen) const;
  /// A new grab from the pointer at `from` and the camera where it stands.
  void StartGrab(Vec2 from);
  /// The pointer's offset from where the grab began, in screen fractions.
  Vec2 GrabOffset(Vec2 pointer, Vec2 screen) const;
  /// Moves the camera with the ground to the offset; a grab already under way keeps its steps
  /// for the throw.
  void Grab(Vec2 offset, bool wasPressed);
  /// Ends any throw and forgets the steps of the grab.
  void StopThrow();

  Vec4 _bounds{0};

 private:
  void MoveFromGrabDelta(Vec2 d);

  bool _pressed = false;
  bool _pinching = false;
  Vec3 _initialCameraPosition{0, 0, 0};
  Vec2 _initialMousePosition{0, 0};
  std::deque<Vec2> _grabMotion;  // newest first
  Vec2 _prevDXY{0, 0};
  Vec2 _throwVec{0, 0};
};

template <class C>
void PanningCamera::DescribeShared(Type<C>& type) {
  type.Field("_layer", &C::layer)
      .Field("_clampMin", &C::clampMin)
      .Field("_clampMax", &C::clampMax)
      .Field("_minMovement", &C::minMovement)
      .Field("_zoomSpeedScroll", &C::zoomSpeedScroll)
      .Field("_zoomSpeedTouch", &C::zoomSpeedTouch)
      .Field("_clampZoomMin", &C::clampZoomMin)
      .Field("_clampZoomMax", &C::clampZoomMax)
      .Field("_grabSpeed", &C::grabSpeed)
      .Field("_throwHistoryCount", &C::throwHistoryCount)
      .Field("_throwMagnitudeLimit", &C::throwMagnitudeLimit)
      .Field("_throwDampener", &C::throwDampener)
      .Field("_pushSpeed", &C::pushSpeed)
      .Field("_pushPadding", &C::pushPadding);
}

/// Moves the game scene's perspective camera over the field. It pans by grabbing or, while
/// something is dragged onto the field, by pushing at the screen edges; it zooms by wheel and
/// pinch, storing the field of view as the player's zoom; it keeps the view inside a world
/// rectangle and glides to the hero the player selects. It runs after every per-frame update, so
/// that the input step has run.
class MainCamera final : public PanningCamera {
 public:
  /// The scene's camera, for world-to-screen conversion; none outside the game scene.
  static inline Ref<tamsel::Camera> Camera;
  /// Placing a hero or dragging an item sets Push and restores `DefaultMode`.
  static inline PanMode Mode = PanMode::Grab;
  static constexpr PanMode DefaultMode = PanMode::Grab;

  float heroSnapTime = 0.5f;

  /// The player's stored zoom, or the default zoom when it lies outside [min, max].
  static float StoredZoom(float min, float max);

  void Zoom(float newFov) override;
  void UpdatePosition(Vec3 newPos) override;

  bool Gliding() const { return _heroSnap && !_heroSnap->Disposed(); }

  void Created() override;
  void FirstFrame() override;
  void LateFrame() override;
  void Destroyed() override;

  static void Describe(Type<MainCamera>& type);

 private:
  void Pan(Vec2 pointer, Vec2 screen, bool wasPressed) override;
  void GlideTo(const MemberPtr& hero);
  void StopGlide();

  Vec3 _facingVector{0, 0, 1};
  float _desiredY = 0;
  Tween::HandlePtr _heroSnap;
  DisposableBag _watches;
};

/// A reduced camera for scenes without the game's interface: it grabs and throws while the primary
/// button is held, zooms by wheel and pinch without storing the zoom, keeps strictly inside its
/// bounds and never glides. It asks the host for 60 frames a second.
class MainCameraStandalone final : public PanningCamera {
 public:
  static inline Ref<tamsel::Camera> Camera;
  static inline PanMode Mode = PanMode::Grab;
  static constexpr PanMode DefaultMode = PanMode::Grab;

  void Zoom(float newFov) override;
  void UpdatePosition(Vec3 newPos) override;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void Destroyed() override;

  static void Describe(Type<MainCameraStandalone>& type);

 private:
  void Pan(Vec2 pointer, Vec2 screen, bool wasPressed) override;
};

}  // namespace tamsel
