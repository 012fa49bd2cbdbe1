#pragma once

#include <vector>

#include "platform/core/curve.h"
#include "platform/core/math.h"
#include "platform/particles/emitter_shape.h"
#include "platform/render/billboard.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace tamsel {

template <class T>
class Type;
template <class T>
class RecordFields;

enum class SimulationSpace { Local, World };
/// What a system does to its object once it has stopped and its last particle has died.
enum class StopAction { None, Disable, Destroy };

/// `count` particles at `time` seconds into each cycle, `cycles` times, `interval` apart.
struct ParticleBurst {
  static constexpr const char* RecordName = "a particle burst";
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.5f;

  static void DescribeRecord(RecordFields<ParticleBurst>& fields);
};

/// Soft additive sparks, puffs and glows. Emits from its shape at a rate and in bursts over a
/// cycle of `duration` seconds, looping or once; each particle flies, falls with `gravity`, and
/// fades and grows by its colour and size over its life. It moves in the engine's animation
/// phase and needs no screen: its particles can be counted in a test. Ranges are [min, max].
class ParticleSystem final : public Component, public BillboardSource {
 public:
  struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age = 0, lifetime = 1, size = 1;
    Vec4 color{1, 1, 1, 1};
  };

  float duration = 1;
  bool looping = true;
  bool playOnEnable = true;
  float startDelay = 0;
  Vec2 lifetime{1, 1};
  Vec2 speed{1, 1};
  Vec2 size{0.3f, 0.3f};
  Vec4 startColor{1, 1, 1, 1};
  int maxParticles = 400;
  float rate = 10;  // particles a second
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Sphere;
  float radius = 0.5f;
  float thickness = 1;
  float angle = 25;
  Vec3 box{1, 1, 1};
  /// For the mesh shape: the model whose surface emits, in its current pose.
  Ref<MeshRenderer> meshRenderer;
  float gravity = 0;  // multiples of the world's 9.81 downwards
  float drag = 0;     // share of speed lost a second
  SimulationSpace space = SimulationSpace::Local;
  /// Colours evenly spread over a particle's life, times its start colour; none keeps it.
  std::vector<Vec4> colorOverLife;
  /// Size factor over a particle's life, from 0 to 1; none keeps it.
  Curve sizeOverLife;
  StopAction stopAction = StopAction::None;
  int seed = 0;  // 0: taken from the engine's generator when created

  /// Starts a cycle from its beginning unless playing already.
  void Play();
  /// Stops emitting; the particles live out their lives.
  void Stop();
  /// Removes every particle at once.
  void Clear();
  /// Clears and plays from the beginning.
  void Restart();
  /// Emits `count` particles now, playing or not.
  void Emit(int count);
  bool IsPlaying() const { return _playing; }
  /// Whether it still emits or shows a particle.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& Particles() const { return _particles; }
  /// Where a particle is in the world now.
  Vec3 WorldPosition(const Particle& particle) const;

  /// The colour of particles emitted from now on; those alive keep theirs.
  void SetStartColor(const Vec4& color) { startColor = color; }
  /// Emits from this renderer's model, in its pose, with the mesh shape.
  void SetMeshRenderer(Ref<MeshRenderer> renderer);

  /// One step of the animation phase; true once it has stopped and its last particle died.
  bool Simulate(float seconds);
  /// Carries out the stop action.
  void Finish();

  void AppendBillboards(std::vector<Billboard>& out) const override;

  void Created() override;
  void Enabled() override;
  void Disabled() override;

  static void Describe(Type<ParticleSystem>& type);

 private:
  void EmitAt(const Mat4& toWorld, float worldScale);
  void Bursts(float from, float to);

  std::vector<Particle> _particles;
  ParticleRandom _random;
  MeshSurface _surface;
  float _time = 0;  // seconds since play, delay included
  bool _playing = false;
  bool _finished = false;
};

}  // namespace tamsel
