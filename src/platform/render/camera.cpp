/*
 * Turns a camera's transform and lens into matrices, and converts points between world, viewport
 * and screen. The world-to-screen direction goes through the cached view-projection matrix, while
 * the way back is worked out from the field of view and the transform without inverting a matrix.
 * Screen variants only scale by the screen size and leave the rest to the viewport ones. Enabled
 * cameras sit in the render registry, which is where `Main` looks for them.
 */
#include "platform/render/camera.h"
#include "platform/data/type.h"

#include <algorithm>

#include "platform/host/host.h"
#include "platform/render/registry.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

// Without a host it assumes 1280 by 720. Each side is at least 1, so the divisions by it below are
// never by zero: 800 by 0 becomes 800 by 1.
Vec2 ScreenSize() {
  Vec2 size = Host::Exists() ? Host::Get().ScreenSize() : Vec2(1280, 720);
  return glm::max(size, Vec2(1));
}

}  // namespace

Camera* Camera::Main() {
  static const Name mainTag("MainCamera");
  Camera* first = nullptr;
  for (Camera* camera : RenderRegistry::Get().cameras.Items()) {
    // A tagged camera wins at once, wherever it stands in the list; `first` is only the fallback.
    if (camera->GetObject().tag == mainTag) return camera;
    if (!first) first = camera;
  }
  return first;
}

float Camera::Aspect() const {
  Vec2 size = ScreenSize();
  return size.x / size.y;
}

// The world is left-handed and the camera looks along +z; the projection expects a view down -z,
// so the view turns z around.
Mat4 Camera::ViewMatrix() const {
  const Transform& transform = GetTransform();
  // Built from position and rotation alone, so scaling the object does not distort the view.
  Mat4 cameraToWorld =
      glm::translate(Mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
  return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix() const {
  // Keeps near above zero and far beyond near, without which the projection would divide by zero.
  // With near 0.3 and far 0.1, far becomes 0.3003.
  float nearPlane = std::max(nearClip, 1e-4f);
  float farPlane = std::max(farClip, nearPlane * 1.001f);
  return glm::perspective(glm::clamp(fieldOfView, 1e-3f, 179.0f) * Deg2Rad, Aspect(), nearPlane,
                          farPlane);
}

const Mat4& Camera::ViewProjectionMatrix() const {
  Lens now{GetTransform().Version(), fieldOfView, nearClip, farClip, Aspect()};
  // A fresh `_lens` has aspect 0, which a real screen never gives, so the first call always
  // computes.
  if (!(now == _lens)) {
    _viewProjection = ProjectionMatrix() * ViewMatrix();
    _lens = now;
  }
  return _viewProjection;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  Vec4 clip = ViewProjectionMatrix() * Vec4(world, 1);
  float depth = glm::dot(world - GetTransform().Position(), GetTransform().Forward());
  // `w` is zero for a point in the plane through the camera, which has no place on screen; it gets
  // the centre. Behind the camera the returned z is negative, and x and y come out mirrored.
  if (clip.w == 0) return Vec3(0.5f, 0.5f, depth);
  Vec2 ndc = Vec2(clip) / clip.w;
  return Vec3(ndc * 0.5f + 0.5f, depth);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  Vec3 viewport = WorldToViewportPoint(world);
  return Vec3(Vec2(viewport) * ScreenSize(), viewport.z);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  // A point of the viewport at distance d in front is d along the ray through that point, scaled
  // so that its forward component is d.
  float tanHalf = std::tan(glm::clamp(fieldOfView, 1e-3f, 179.0f) * Deg2Rad * 0.5f);
  Vec2 ndc = Vec2(viewport) * 2.0f - 1.0f;
  // With a 60 degree field of view and aspect 16:9, viewport (1, 0.5) at distance 10 gives 10 *
  // 0.577 * 1.778, about 10.26 to the right, and 10 ahead.
  Vec3 local(ndc.x * tanHalf * Aspect(), ndc.y * tanHalf, 1);
  const Transform& transform = GetTransform();
  return transform.Position() + transform.Rotation() * (local * viewport.z);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(Vec3(Vec2(screen) / ScreenSize(), screen.z));
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
  // The ray starts on the near plane, not at the camera's position.
  Vec3 nearPoint = ViewportToWorldPoint(Vec3(viewport, nearClip));
  Vec3 direction = glm::normalize(nearPoint - GetTransform().Position());
  return Ray{nearPoint, direction};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  return ViewportPointToRay(screen / ScreenSize());
}

void Camera::Enabled() { RenderRegistry::Get().cameras.Add(this); }
void Camera::Disabled() { RenderRegistry::Get().cameras.Remove(this); }

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("fogStart", &Camera::fogStart)
      .Field("fogEnd", &Camera::fogEnd);
}

}  // namespace tamsel
