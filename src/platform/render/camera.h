#pragma once

#include "platform/core/math.h"
#include "platform/core/ray.h"
#include "platform/scene/component.h"

namespace tamsel {

template <class T>
class Type;

/// A perspective view from its object, looking along the object's forward (z) axis over the whole
/// screen. Screen points are pixels with y growing upwards; their z is the distance in front of the
/// camera along its forward axis. Viewport points run from (0, 0) at the bottom left to (1, 1).
class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);
  float fieldOfView = 60;  // vertical, in degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  Vec4 backgroundColor{0.53f, 0.75f, 0.93f, 1};
  /// Where haze begins and is full, in units from the camera; 0 keeps the renderer's, so that a
  /// camera high above a field can push it back.
  float fogStart = 0, fogEnd = 0;

  /// The enabled camera tagged "MainCamera", else the first enabled camera, else none.
  static Camera* Main();

  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  /// Worked out again only when the camera moved or its lens or the screen's shape changed: the
  /// bars over the monsters ask for it hundreds of times a frame.
  const Mat4& ViewProjectionMatrix() const;

  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  /// The ray from the near plane through a screen point.
  Ray ScreenPointToRay(const Vec2& screen) const;
  Ray ViewportPointToRay(const Vec2& viewport) const;

  void Enabled() override;
  void Disabled() override;

 private:
  struct Lens {
    uint64_t placed = 0;  // the transform's version
    float fieldOfView = 0, nearClip = 0, farClip = 0, aspect = 0;
    bool operator==(const Lens&) const = default;
  };
  mutable Lens _lens;
  mutable Mat4 _viewProjection{1.0f};
};

}  // namespace tamsel
