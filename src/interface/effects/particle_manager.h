#pragma once

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Collider;
class HMProjectile;

/// Placement defaults that a particle template carries for whoever spawns it.
class ParticleManagerData final : public Component {
 public:
  bool setSkinnedMesh_Unsafe = false;
  DV<TransformRef> parent_DUnsafe;
  bool applyLocRot_Unsafe = false;
  Vec3 position_Unsafe{0, 0, 0};
  bool scaleWithDestination_Unsafe = false;
  bool restartParticlesOnRefresh_Unsafe = false;

  static void Describe(Type<ParticleManagerData>& type);
};

/// Spawns a particle effect under a destination member and keeps it while enabled: the first
/// spawn waits for the destination's model ("modelSkinnedMesh"), and a new model spawns it anew.
/// A `_DUnsafe` dynamic value wins over its plain twin. The class-wide operations spawn an effect
/// of the particle table once, untracked; it ends by its own data or with its parent.
class ParticleManager final : public Component {
 public:
  Ref<HMBehaviour> dest_Unsafe;
  DV<MemberPtr> dest_DUnsafe;
  TemplateRef particles_Unsafe;
  bool setSkinnedMesh_Unsafe = false;
  TransformRef parent_Unsafe;
  DV<TransformRef> parent_DUnsafe;
  bool applyLocRot_Unsafe = false;
  Vec3 position_Unsafe{0, 0, 0};
  Quat rotation_Unsafe{1, 0, 0, 0};
  Vec3 scale_Unsafe{1, 1, 1};
  bool scaleWithDestination_Unsafe = false;
  bool restartParticlesOnRefresh = false;

  /// The effect named `particles` on `dest`, once.
  static void Do(const MemberPtr& dest, Name particles);
  static void Do(const MemberPtr& dest, const Template& particles);
  /// The effect where `projectile` hit `colliderHit`, at the projectile's world size.
  static void DoFromProjectile(const HMProjectile& projectile, Collider& colliderHit,
                               Name particles);
  static void DoFromProjectile(const HMProjectile& projectile, Collider& colliderHit,
                               const Template& particles);
  /// Presets this component, before it starts, to follow the collider a projectile hit.
  void PrepareBuffDebuffFromProjectile(const HMProjectile& projectile, Collider& colliderHit,
                                       Name particles, Vec3 scale = Vec3(1));
  void PrepareBuffDebuffFromProjectile(const HMProjectile& projectile, Collider& colliderHit,
                                       const TemplateRef& particles, Vec3 scale = Vec3(1));

  /// The temporary effect that owns this component was refreshed.
  void Refreshed();
  void SpawnParticles();

  Object* SpawnedParticles() const { return _spawnedParticles.Get(); }

  void Created() override;
  void FirstFrame() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override { _watch.Dispose(); }

  static void Describe(Type<ParticleManager>& type);

 private:
  void DestroySpawned();

  bool _started = false;
  MemberPtr _this;
  MemberPtr _dest;
  Ref<Object> _spawnedParticles;
  Ref<ParticleSystem> _particleSystem;
  DisposableBag _watch;
};

}  // namespace tamsel
