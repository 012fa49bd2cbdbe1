/*
 * Converts quaternions to Euler angles, builds them from directions and limits turns between them.
 * ToEulerDegrees normalises its results through Wrap360; RotateTowards takes its step from
 * AngleBetween. Nothing here keeps state.
 */
#include "platform/core/math.h"

#include <algorithm>

namespace tamsel {
namespace {

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // A tiny negative angle plus 360 rounds to 360 itself, which has to read as 0.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Vec3 ToEulerDegrees(const Quat& q) {
  // The inverse of y * x * z: x comes from the forward axis's height, y and z from the rest.
  Mat4 m = glm::mat4_cast(q);
  Vec3 forward(m[2]);
  Vec3 up(m[1]);
  Vec3 right(m[0]);
  float sx = std::clamp(-forward.y, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(forward.x, forward.z);
    z = std::atan2(right.y, up.y);
  } else {
    // Looking straight up or down, y and z turn about one axis, so y takes the whole turn.
    y = std::atan2(-right.z, right.x);
    z = 0.0f;
  }
  return Vec3(Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  float length = glm::length(forward);
  if (length < 1e-6f) return Quat(1, 0, 0, 0);
  Vec3 f = forward / length;
  Vec3 r = glm::cross(up, f);
  // With the default up, a vertical forward leaves no cross product; this substitute gives +x as
  // right both ways.
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, -1) * (f.y > 0 ? 1.0f : -1.0f), f);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);
  return glm::normalize(glm::quat_cast(basis));
}

float AngleBetween(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the absolute value.
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = AngleBetween(from, to);
  if (angle == 0.0f) return to;
  // 90 degrees apart with 30 allowed gives a fraction of 1/3.
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace tamsel
