#pragma once

#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tamsel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The smallest positive single-precision value; a test for more than Epsilon is a test for a
/// strictly positive amount.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// Whether two floats are the same up to rounding: relative to their size, and never for a NaN or
/// two infinities.
inline bool Approximately(float x, float y) {
  float scale = std::fmax(std::fabs(x), std::fabs(y));
  float tolerance = std::fmax(0.000001f * scale, Epsilon * 8.0f);
  return std::fabs(y - x) < tolerance;
}

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

/// A rotation from Euler angles in degrees, applied in the order z, x, y.
inline Quat EulerDegrees(const Vec3& degrees) {
  Quat qx = glm::angleAxis(degrees.x * Deg2Rad, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(degrees.y * Deg2Rad, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(degrees.z * Deg2Rad, Vec3(0, 0, 1));
  return qy * qx * qz;
}

/// The Euler angles in degrees, each in [0, 360), of a rotation made by `EulerDegrees`.
Vec3 ToEulerDegrees(const Quat& rotation);

/// A rotation that looks along `forward` (z) with `up` as near to y as it can be.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

/// Turns `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// The angle in degrees between two rotations.
float AngleBetween(const Quat& a, const Quat& b);

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float InverseLerp(float a, float b, float v) {
  return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
  Vec3 delta = to - from;
  float length = glm::length(delta);
  if (length <= maxStep || length == 0.0f) return to;
  return from + delta / length * maxStep;
}

}  // namespace tamsel
