/*
 * Picks a start position and direction for a particle, either from a simple shape or from the
 * surface of a mesh. Both ways draw their numbers from the caller's generator and advance it. Mesh
 * sampling keeps a table of summed triangle areas between calls, and can follow a skeleton's pose.
 */
#include "platform/particles/emitter_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"
#include "platform/model/skeleton.h"
#include "platform/render/mesh.h"

namespace tamsel {

// The state must not be zero: the shifts would leave it zero and each value would be 0.
float ParticleRandom::Value() {
  // xorshift64*: small, fast and plenty for sparks.
  _state ^= _state >> 12;
  _state ^= _state << 25;
  _state ^= _state >> 27;
  // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and below 1.
  uint64_t bits = (_state * 2685821657736338717ull) >> 40;
  return static_cast<float>(bits) / static_cast<float>(1ull << 24);
}

Vec3 ParticleRandom::UnitVector() {
  // Equal slices of z cover equal areas of a sphere, so directions do not crowd at the poles.
  float z = Range(-1, 1), angle = Range(0, 2 * Pi);
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return Vec3(r * std::cos(angle), r * std::sin(angle), z);
}

EmitPoint SampleShape(const ShapeSettings& shape, ParticleRandom& random) {
  EmitPoint point;
  switch (shape.shape) {
    case ParticleShape::Point:
    case ParticleShape::Mesh:  // without a mesh, from the centre
      point.direction = random.UnitVector();
      break;
    case ParticleShape::Sphere: {
      Vec3 direction = random.UnitVector();
      float thickness = Clamp01(shape.thickness);
      // Uniform in the shell between (1 - thickness) r and r: by the cube root of the volume.
      float inner = 1 - thickness;
      float u = random.Value();
      // Thickness 0 makes r 1, on the surface; thickness 1 with u = 0.125 gives r = 0.5.
      float r = std::cbrt(inner * inner * inner + u * (1 - inner * inner * inner));
      point.position = direction * (r * shape.radius);
      point.direction = direction;
      break;
    }
    case ParticleShape::Cone: {
      // The square root spreads points evenly over the base disc: a quarter of them fall within
      // half the radius.
      float angle = random.Range(0, 2 * Pi), r = std::sqrt(random.Value()) * shape.radius;
      point.position = Vec3(r * std::cos(angle), 0, r * std::sin(angle));
      // The angle is measured from the +y axis, so the full opening is twice as wide.
      float spread = glm::radians(shape.angle) * std::sqrt(random.Value());
      float turn = random.Range(0, 2 * Pi);
      point.direction = Vec3(std::sin(spread) * std::cos(turn), std::cos(spread),
                             std::sin(spread) * std::sin(turn));
      break;
    }
    case ParticleShape::Ring: {
      float angle = random.Range(0, 2 * Pi);
      point.direction = Vec3(std::cos(angle), 0, std::sin(angle));
      point.position = point.direction * shape.radius;
      break;
    }
    case ParticleShape::Box:
      point.position =
          Vec3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)) *
          shape.box;
      point.direction = Vec3(0, 1, 0);
      break;
  }
  return point;
}

// Returns false and leaves `out` alone when the mesh has no area.
bool MeshSurface::Sample(const Mesh& mesh, const SkeletonPose* pose, ParticleRandom& random,
                         EmitPoint& out) {
  if (_mesh != &mesh || _version != mesh.Version()) {
    _mesh = &mesh;
    _version = mesh.Version();
    _cumulative.clear();
    float total = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const Vec3& a = mesh.vertices[mesh.indices[i]].position;
      const Vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
      const Vec3& c = mesh.vertices[mesh.indices[i + 2]].position;
      // Areas come from rest positions, so a pose does not change how often a triangle is picked.
      total += 0.5f * glm::length(glm::cross(b - a, c - a));
      _cumulative.push_back(total);
    }
  }
  if (_cumulative.empty() || _cumulative.back() <= 0) return false;
  float pick = random.Value() * _cumulative.back();
  // Finds the first sum above the pick. With areas 1 and 3 the sums are 1 and 4, so 0.5 picks
  // triangle 0 and 2.5 picks triangle 1.
  size_t triangle = static_cast<size_t>(
      std::upper_bound(_cumulative.begin(), _cumulative.end(), pick) - _cumulative.begin());
  triangle = std::min(triangle, _cumulative.size() - 1);
  const MeshVertex& a = mesh.vertices[mesh.indices[triangle * 3]];
  const MeshVertex& b = mesh.vertices[mesh.indices[triangle * 3 + 1]];
  const MeshVertex& c = mesh.vertices[mesh.indices[triangle * 3 + 2]];
  // Uniform over the triangle: fold the unit square's far half back onto it.
  float u = random.Value(), v = random.Value();
  // For example, (0.75, 0.5) becomes (0.25, 0.5).
  if (u + v > 1) {
    u = 1 - u;
    v = 1 - v;
  }
  Vec3 position = a.position + u * (b.position - a.position) + v * (c.position - a.position);
  Vec3 normal = a.normal;
  // The first corner's bone moves the whole point; a bone the pose lacks leaves it at rest.
  if (pose && a.bone < pose->Count()) {
    const Mat4& skin = pose->SkinMatrices()[a.bone];
    position = Vec3(skin * Vec4(position, 1));
    // The 3x3 part leaves out the translation, and normalising removes any scale.
    normal = glm::normalize(glm::mat3(skin) * normal);
  }
  out.position = position;
  out.direction = normal;
  return true;
}

}  // namespace tamsel
