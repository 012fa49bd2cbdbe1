/*
 * Runs a particle emitter from birth to drawing. Each Simulate step ages and moves the living
 * particles, then works out what the stretch of time just passed owes in steady and burst emission
 * and appends it through EmitAt, which samples the shape or mesh. AppendBillboards reads the same
 * list for drawing without changing it. Simulate only reports the end of the effect; Finish acts
 * on it, as a separate call. Positions are kept in local or world space as `space` says, and
 * EmitAt, WorldPosition and AppendBillboards must agree on that.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation_system.h"
#include "platform/core/random.h"
#include "platform/data/type.h"
#include "platform/model/record.h"
#include "platform/render/registry.h"
#include "platform/scene/object.h"

namespace tamsel {

template <>
struct Value<ParticleBurst> : RecordValue<ParticleBurst> {};

namespace {

constexpr float Gravity = 9.81f;

float MeanScale(const Mat4& matrix) {
  return (glm::length(Vec3(matrix[0])) + glm::length(Vec3(matrix[1])) +
          glm::length(Vec3(matrix[2]))) /
         3.0f;
}

Vec4 OverLife(const std::vector<Vec4>& colors, float t) {
  if (colors.empty()) return Vec4(1);
  if (colors.size() == 1) return colors.front();
  float at = Clamp01(t) * static_cast<float>(colors.size() - 1);
  // Held to the last pair, so that t = 1 blends fully into the final colour instead of reading
  // past it. With three colours, t = 0.75 gives at = 1.5, i = 1 and an even mix of the second and
  // third.
  size_t i = std::min(static_cast<size_t>(at), colors.size() - 2);
  return glm::mix(colors[i], colors[i + 1], at - static_cast<float>(i));
}

}  // namespace

void ParticleBurst::DescribeRecord(RecordFields<ParticleBurst>& fields) {
  fields.Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycles", &ParticleBurst::cycles)
      .Field("interval", &ParticleBurst::interval);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("startDelay", &ParticleSystem::startDelay)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("rate", &ParticleSystem::rate)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("radius", &ParticleSystem::radius)
      .Field("thickness", &ParticleSystem::thickness)
      .Field("angle", &ParticleSystem::angle)
      .Field("box", &ParticleSystem::box)
      .Field("meshRenderer", &ParticleSystem::meshRenderer)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("space", &ParticleSystem::space)
      .Field("colorOverLife", &ParticleSystem::colorOverLife)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Field("stopAction", &ParticleSystem::stopAction)
      .Field("seed", &ParticleSystem::seed);
  type.Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Restart", &ParticleSystem::Restart);
}

void ParticleSystem::Play() {
  if (_playing) return;
  _playing = true;
  _finished = false;
  _time = 0;
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Restart() {
  Clear();
  _playing = false;
  Play();
}

void ParticleSystem::SetMeshRenderer(Ref<MeshRenderer> renderer) {
  meshRenderer = renderer;
  shape = ParticleShape::Mesh;
}

void ParticleSystem::Emit(int count) {
  _finished = false;
  const Mat4& toWorld = GetTransform().LocalToWorld();
  float scale = MeanScale(toWorld);
  for (int i = 0; i < count; ++i) EmitAt(toWorld, scale);
}

void ParticleSystem::EmitAt(const Mat4& toWorld, float worldScale) {
  // A full system drops the particle before any random number is drawn.
  if (static_cast<int>(_particles.size()) >= maxParticles) return;
  EmitPoint point;
  bool inWorld = false;
  MeshRenderer* renderer = shape == ParticleShape::Mesh ? meshRenderer.Get() : nullptr;
  if (renderer && renderer->mesh) {
    const SkeletonPose* pose = renderer->Pose().Count() > 1 ? &renderer->Pose() : nullptr;
    if (_surface.Sample(*renderer->mesh, pose, _random, point)) {
      const Mat4& modelToWorld = renderer->GetTransform().LocalToWorld();
      point.position = Vec3(modelToWorld * Vec4(point.position, 1));
      point.direction = glm::mat3(modelToWorld) * point.direction;
      // The point now lies in world space, so the branches below must not apply the emitter's
      // matrix to it again.
      inWorld = true;
    }
  }
  if (!inWorld) point = SampleShape({shape, radius, thickness, angle, box}, _random);

  Particle particle;
  // Speed, lifetime and size are drawn in this order after the shape's own draws; reordering them
  // changes what a given seed produces.
  float speedNow = _random.Range(speed);
  // Kept above zero because AppendBillboards divides the age by it.
  particle.lifetime = std::max(1e-3f, _random.Range(lifetime));
  particle.size = _random.Range(size);
  particle.color = startColor;
  Vec3 direction = glm::length(point.direction) > 0 ? glm::normalize(point.direction) : Vec3(0);
  if (space == SimulationSpace::World) {
    particle.position = inWorld ? point.position : Vec3(toWorld * Vec4(point.position, 1));
    Vec3 worldDirection = inWorld ? direction : glm::mat3(toWorld) * direction;
    // The matrix carries scale as well as rotation, so the length is restored before the speed is
    // applied; scale enters once, through worldScale.
    if (glm::length(worldDirection) > 0) worldDirection = glm::normalize(worldDirection);
    particle.velocity = worldDirection * speedNow * worldScale;
    particle.size *= worldScale;
  } else {
    if (inWorld) {
      // A mesh point is brought back into the emitter's space, since AppendBillboards will apply
      // the emitter's matrix to it.
      Mat4 toLocal = glm::inverse(toWorld);
      particle.position = Vec3(toLocal * Vec4(point.position, 1));
      direction = glm::mat3(toLocal) * direction;
      if (glm::length(direction) > 0) direction = glm::normalize(direction);
    } else {
      particle.position = point.position;
    }
    particle.velocity = direction * speedNow;
  }
  _particles.push_back(particle);
}

// Fires the bursts that fall within [from, to), in seconds since the delay ended. A looping system
// checks every cycle the step touches: with a duration of 1, a step from 0.95 to 1.05 looks at
// cycles 0 and 1 and catches a burst at time 0 of the second.
void ParticleSystem::Bursts(float from, float to) {
  if (bursts.empty() || to <= from) return;
  const Mat4& toWorld = GetTransform().LocalToWorld();
  float scale = MeanScale(toWorld);
  float cycle = duration > 0 ? duration : 1.0f;
  int firstCycle = looping ? static_cast<int>(std::floor(from / cycle)) : 0;
  int lastCycle = looping ? static_cast<int>(std::floor(to / cycle)) : 0;
  for (int k = firstCycle; k <= lastCycle; ++k) {
    for (const ParticleBurst& burst : bursts) {
      for (int c = 0; c < std::max(1, burst.cycles); ++c) {
        float inCycle = burst.time + static_cast<float>(c) * burst.interval;
        // Repeats that would run past the cycle are dropped: in a 1 second loop, a burst at 0.8
        // with an interval of 0.5 fires once per cycle.
        if (looping && inCycle >= cycle) break;
        float at = static_cast<float>(k) * cycle + inCycle;
        // Half open, so a burst on the border of two steps fires in the later one only.
        if (at >= from && at < to) {
          for (int i = 0; i < burst.count; ++i) EmitAt(toWorld, scale);
        }
      }
    }
  }
}

bool ParticleSystem::Simulate(float seconds) {
  const bool wasAlive = IsAlive();
  // The living first, so that those born this step start where they are emitted.
  Vec3 fall(0, -gravity * Gravity * seconds, 0);
  // Floored at zero so that a long step with strong drag stops a particle rather than reversing
  // it. Drag 2 over 0.1 seconds keeps 0.8 of the speed.
  float keep = std::max(0.0f, 1 - drag * seconds);
  _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                  [&](Particle& p) {
                                    p.age += seconds;
                                    if (p.age >= p.lifetime) return true;
                                    p.velocity = (p.velocity + fall) * keep;
                                    p.position += p.velocity * seconds;
                                    return false;
                                  }),
                   _particles.end());
  if (_playing) {
    float from = std::max(0.0f, _time - startDelay);
    _time += seconds;
    float to = _time - startDelay;
    if (!looping) to = std::min(to, duration);
    if (to > from) {
      // Counted from the start, so that rounding in the steps never loses a particle.
      const double slack = 1e-4;
      // At rate 10, a step from 0.09 to 0.11 goes from floor 0.9 to floor 1.1, so one particle is
      // due, though the step alone is worth only a fifth of one.
      int due = static_cast<int>(std::floor(rate * static_cast<double>(to) + slack) -
                                 std::floor(rate * static_cast<double>(from) + slack));
      if (due > 0) Emit(due);
      Bursts(from, to);
    }
    if (!looping && _time - startDelay >= duration) _playing = false;
  }
  // _finished keeps one end from being reported twice until Play or Emit clears it.
  if (wasAlive && !IsAlive() && !_finished) {
    _finished = true;
    return true;
  }
  return false;
}

void ParticleSystem::Finish() {
  switch (stopAction) {
    case StopAction::None:
      break;
    case StopAction::Disable:
      GetObject().SetActive(false);
      break;
    case StopAction::Destroy:
      GetObject().Destroy();
      break;
  }
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  if (space == SimulationSpace::World) return particle.position;
  return Vec3(GetTransform().LocalToWorld() * Vec4(particle.position, 1));
}

void ParticleSystem::AppendBillboards(std::vector<Billboard>& out) const {
  const Mat4& toWorld = GetTransform().LocalToWorld();
  const bool local = space == SimulationSpace::Local;
  // World particles took on the emitter's scale at birth in EmitAt; local ones take its current
  // scale here.
  const float scale = local ? MeanScale(toWorld) : 1.0f;
  for (const Particle& p : _particles) {
    float t = p.age / p.lifetime;
    Billboard billboard;
    billboard.position = local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
    billboard.size = p.size * scale * (sizeOverLife.Empty() ? 1.0f : sizeOverLife.Evaluate(t));
    PackColor(p.color * OverLife(colorOverLife, t), billboard.color);
    out.push_back(billboard);
  }
}

void ParticleSystem::Created() {
  // The generator is seeded here and not in Restart, so a replay goes on with the sequence instead
  // of repeating it.
  uint64_t from = seed != 0 ? static_cast<uint64_t>(seed) : Random::Next();
  _random = ParticleRandom(from);
}

void ParticleSystem::Enabled() {
  AnimationRegistry::Get().particles.Add(this);
  RenderRegistry::Get().billboards.Add(this);
  if (playOnEnable) Restart();
}

void ParticleSystem::Disabled() {
  AnimationRegistry::Get().particles.Remove(this);
  RenderRegistry::Get().billboards.Remove(this);
  Clear();
  _playing = false;
}

}  // namespace tamsel
