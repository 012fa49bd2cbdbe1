#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace tamsel {

class Mesh;
class SkeletonPose;

/// A small generator of its own for each particle system, so that effects never shift the game's
/// sequence of random numbers.
class ParticleRandom {
 public:
  explicit ParticleRandom(uint64_t seed = 1) : _state(seed ? seed : 1) {}
  float Value();  // [0, 1)
  float Range(float min, float max) { return min + (max - min) * Value(); }
  float Range(const Vec2& range) { return Range(range.x, range.y); }
  Vec3 UnitVector();

 private:
  uint64_t _state;
};

enum class ParticleShape { Point, Sphere, Cone, Ring, Box, Mesh };

/// Where a particle starts and which way it flies, in the emitter's space.
struct EmitPoint {
  Vec3 position{0, 0, 0};
  Vec3 direction{0, 1, 0};
};

/// The simple shapes. A sphere fills its radius when `thickness` is 1 and keeps to its surface at
/// 0, flying outwards; a cone starts on a disc of `radius` and flies up (+y) within `angle`
/// degrees of the axis; a ring lies flat (xz) at `radius` and flies outwards; a box fills `box`
/// and flies up.
struct ShapeSettings {
  ParticleShape shape = ParticleShape::Sphere;
  float radius = 0.5f;
  float thickness = 1;
  float angle = 25;
  Vec3 box{1, 1, 1};
};

EmitPoint SampleShape(const ShapeSettings& shape, ParticleRandom& random);

/// Points on the surface of a mesh, triangles chosen in proportion to their area and placed where
/// the pose has moved their bone: particles that rise from a unit's whole body. The area table is
/// built once per mesh version.
class MeshSurface {
 public:
  /// A point in the model's space with the face's normal; false for a mesh without triangles.
  bool Sample(const Mesh& mesh, const SkeletonPose* pose, ParticleRandom& random, EmitPoint& out);

 private:
  const Mesh* _mesh = nullptr;
  uint64_t _version = 0;
  std::vector<float> _cumulative;  // running total of triangle areas
};

}  // namespace tamsel
