/*
 * Creates particle objects from templates in two ways. `Do` and `DoFromProjectile` place an
 * instance at once and keep no hold on it. A `ParticleManager` component instead keeps the
 * instance it spawned and replaces, restarts or destroys it later. Its template must be set before
 * `Created`, which merges in the defaults of the template's `ParticleManagerData`; `FirstFrame`
 * then finds the destination and spawns once that has a mesh renderer.
 */
#include "interface/effects/particle_manager.h"

#include <algorithm>

#include "framework/extensions.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

const Name kSkinnedMesh("modelSkinnedMesh");

// Turns a wanted world scale `a` into a local one under a parent of scale `b`: 1 under a parent of
// 2 gives 0.5. No part of `b` may be zero.
Vec3 Divide(const Vec3& a, const Vec3& b) { return Vec3(a.x / b.x, a.y / b.y, a.z / b.z); }

// The point of the collider's world bounds nearest to `point`.
Vec3 NearestOnBounds(Collider& collider, const Vec3& point) {
  // Clamping each axis finds the nearest point of the box: for a box from 0 to 2, (3, 1, 1) gives
  // (2, 1, 1). A point inside comes back unchanged.
  Aabb bounds = collider.Bounds();
  return glm::clamp(point, bounds.min, bounds.max);
}

// Makes the particle system emit from the member's model. Without a particle system on the
// instance's own object, or without a member, nothing changes.
void EmitFromModel(Object& instance, const MemberPtr& member) {
  auto* system = instance.GetComponent<ParticleSystem>();
  if (!system || !member) return;
  system->SetMeshRenderer(DVMeta<Ref<MeshRenderer>>::GetOrDefault(member, kSkinnedMesh, false));
}

Object& ProjectileObject(const HMProjectile& projectile) {
  Object* object = projectile.projectile.Get();
  if (!object) throw NullReferenceError("ParticleManager: the projectile has no object");
  return *object;
}

}  // namespace

void ParticleManager::Do(const MemberPtr& dest, Name particles) {
  Do(dest, TamselGameController::Particle(particles));
}

void ParticleManager::Do(const MemberPtr& dest, const Template& particles) {
  if (!dest) return;
  Transform& destTransform = dest->GameObject().transform;
  const auto* data = particles.GetComponent<ParticleManagerData>();
  // A template without `ParticleManagerData` goes under the destination as it is, with its own
  // scale.
  if (!data) {
    Instantiate(particles, &destTransform.GetObject());
    return;
  }
  Transform* parent = &destTransform;
  // The data may choose another parent, evaluated for `dest`; when it yields none, the destination
  // itself stays the parent.
  if (data->parent_DUnsafe) {
    if (Transform* chosen = data->parent_DUnsafe->Get(Context::Make(dest, dest)).Get())
      parent = chosen;
  }
  Object& instance = data->applyLocRot_Unsafe ? Instantiate(particles, data->position_Unsafe,
                                                            Quat(1, 0, 0, 0), &parent->GetObject())
                                              : Instantiate(particles, &parent->GetObject());
  if (data->setSkinnedMesh_Unsafe) EmitFromModel(instance, dest);
  // Cancels the parent's world scale, so the particles have the same size on large and small
  // destinations. This replaces the template's own scale.
  if (!data->scaleWithDestination_Unsafe)
    instance.transform.SetLocalScale(Divide(Vec3(1), parent->LossyScale()));
}

void ParticleManager::DoFromProjectile(const HMProjectile& projectile, Collider& colliderHit,
                                       Name particles) {
  DoFromProjectile(projectile, colliderHit, TamselGameController::Particle(particles));
}

void ParticleManager::DoFromProjectile(const HMProjectile& projectile, Collider& colliderHit,
                                       const Template& particles) {
  Transform& shot = ProjectileObject(projectile).transform;
  Transform& hit = colliderHit.GetObject().transform;
  Object& instance = Instantiate(particles, NearestOnBounds(colliderHit, shot.Position()),
                                 shot.Rotation(), &hit.GetObject());
  // Gives the particles the projectile's world scale although they hang under the object hit: a
  // shot of scale 3 on a target of scale 2 gets a local scale of 1.5.
  instance.transform.SetLocalScale(Divide(shot.LossyScale(), hit.LossyScale()));
}

void ParticleManager::PrepareBuffDebuffFromProjectile(const HMProjectile& projectile,
                                                      Collider& colliderHit, Name particles,
                                                      Vec3 scale) {
  TamselGameController::Particle(particles);  // reports a name missing from the table
  // The component keeps a `TemplateRef`, so the table's own entry is fetched here.
  const TemplateRef* found = TamselGameController::Get().particles.Find(particles);
  PrepareBuffDebuffFromProjectile(projectile, colliderHit, *found, scale);
}

// Only stores values; the spawning comes later. The position and rotation take effect only if
// `applyLocRot_Unsafe` is set, here or by the template's data, and the parent only if there is no
// `parent_DUnsafe`.
void ParticleManager::PrepareBuffDebuffFromProjectile(const HMProjectile& projectile,
                                                      Collider& colliderHit,
                                                      const TemplateRef& particles, Vec3 scale) {
  Transform& shot = ProjectileObject(projectile).transform;
  particles_Unsafe = particles;
  position_Unsafe = NearestOnBounds(colliderHit, shot.Position());
  rotation_Unsafe = shot.Rotation();
  parent_Unsafe = TransformRef(colliderHit.GetObject().transform);
  scale_Unsafe = scale * shot.LossyScale();
}

// Values already on the component win over the template's. The flags are joined with "or", so the
// template can switch one on but not off.
void ParticleManager::Created() {
  if (particles_Unsafe.Empty()) return;
  const auto* data = particles_Unsafe.Get().GetComponent<ParticleManagerData>();
  if (!data) return;
  setSkinnedMesh_Unsafe = setSkinnedMesh_Unsafe || data->setSkinnedMesh_Unsafe;
  if (!parent_DUnsafe) parent_DUnsafe = data->parent_DUnsafe;
  if (data->applyLocRot_Unsafe) {
    applyLocRot_Unsafe = true;
    // A position of exactly zero counts as not set and takes the template's.
    if (position_Unsafe == Vec3(0)) position_Unsafe = data->position_Unsafe;
  }
  scaleWithDestination_Unsafe = scaleWithDestination_Unsafe || data->scaleWithDestination_Unsafe;
  restartParticlesOnRefresh = restartParticlesOnRefresh || data->restartParticlesOnRefresh_Unsafe;
}

void ParticleManager::FirstFrame() {
  _started = true;
  if (particles_Unsafe.Empty()) return;
  if (dest_DUnsafe || !dest_Unsafe || parent_DUnsafe) _this = Extensions::GetHM(&GetObject());
  // `dest_DUnsafe` comes before `dest_Unsafe`; with neither, the member found from this object is
  // the destination.
  if (dest_DUnsafe)
    _dest = dest_DUnsafe->Get(Context::Make(_this, _this));
  else if (dest_Unsafe)
    _dest = dest_Unsafe->hm_Unsafe ? dest_Unsafe->hm_Unsafe : _this;
  else
    _dest = _this;
  if (!_dest) return;
  auto mesh = DVMeta<Ref<MeshRenderer>>::GetOrDefaultReactive(_dest, kSkinnedMesh);
  // Spawning waits for a mesh renderer and is repeated when the renderer changes. The old instance
  // goes first, so that two never run side by side. A null renderer leaves the present particles
  // alone.
  _watch.Add(Extensions::SubscribeAndDo(*mesh.obj, [this](const Ref<MeshRenderer>& renderer) {
    if (!renderer) return;
    DestroySpawned();
    SpawnParticles();
  }));
  _watch.Add(std::move(mesh).ToDisposable());
}

void ParticleManager::Enabled() {
  // Before `FirstFrame` the destination is unknown, so the first enabling spawns nothing here;
  // later ones bring back what `Disabled` destroyed.
  if (_started) SpawnParticles();
}

void ParticleManager::Disabled() { DestroySpawned(); }

void ParticleManager::DestroySpawned() {
  if (Object* spawned = _spawnedParticles.Get()) spawned->Destroy();
  // Clearing both references lets `Refreshed` see that nothing is spawned, and makes a second call
  // do nothing.
  _spawnedParticles = Ref<Object>();
  _particleSystem = Ref<ParticleSystem>();
}

void ParticleManager::SpawnParticles() {
  if (particles_Unsafe.Empty()) return;
  Transform* parent = nullptr;
  if (parent_DUnsafe) parent = parent_DUnsafe->Get(Context::Make(_this, _dest)).Get();
  // `parent_Unsafe` counts only when there is no `parent_DUnsafe`. If that one yields null, the
  // choice falls straight to the parent of this component's object.
  if (!parent && !parent_DUnsafe) parent = parent_Unsafe.Get();
  if (!parent) {
    Object* own = GetObject().Parent();
    parent = own ? &own->transform : nullptr;
  }
  Object* parentObject = parent ? &parent->GetObject() : nullptr;
  const Template& templ = particles_Unsafe.Get();
  Object& instance = applyLocRot_Unsafe
                         ? Instantiate(templ, position_Unsafe, rotation_Unsafe, parentObject)
                         : Instantiate(templ, parentObject);
  Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
  // A scale of 3 under a parent of 2 becomes 1.5 locally and stays 3 in the world; with
  // `scaleWithDestination_Unsafe` it is 3 locally and so 6 in the world.
  instance.transform.SetLocalScale(scaleWithDestination_Unsafe ? scale_Unsafe
                                                               : Divide(scale_Unsafe, parentScale));
  _spawnedParticles = Ref<Object>(&instance);
  _particleSystem = Ref<ParticleSystem>(instance.GetComponent<ParticleSystem>());
  if (_particleSystem && _dest && setSkinnedMesh_Unsafe) EmitFromModel(instance, _dest);
}

void ParticleManager::Refreshed() {
  if (particles_Unsafe.Empty() || !restartParticlesOnRefresh) return;
  // A refresh spawns the particles if they are gone and otherwise restarts the same instance,
  // without placing it again. An instance without a particle system is left as it is.
  if (!_spawnedParticles) {
    SpawnParticles();
    return;
  }
  if (_particleSystem) {
    _particleSystem->Stop();
    _particleSystem->Restart();
  }
}

void ParticleManagerData::Describe(Type<ParticleManagerData>& type) {
  type.Field("setSkinnedMesh_Unsafe", &ParticleManagerData::setSkinnedMesh_Unsafe)
      .Field("parent_DUnsafe", &ParticleManagerData::parent_DUnsafe)
      .Field("applyLocRot_Unsafe", &ParticleManagerData::applyLocRot_Unsafe)
      .Field("position_Unsafe", &ParticleManagerData::position_Unsafe)
      .Field("scaleWithDestination_Unsafe", &ParticleManagerData::scaleWithDestination_Unsafe)
      .Field("restartParticlesOnRefresh_Unsafe",
             &ParticleManagerData::restartParticlesOnRefresh_Unsafe);
}

void ParticleManager::Describe(Type<ParticleManager>& type) {
  type.Field("dest_Unsafe", &ParticleManager::dest_Unsafe)
      .Field("dest_DUnsafe", &ParticleManager::dest_DUnsafe)
      .Field("particles_Unsafe", &ParticleManager::particles_Unsafe)
      .Field("setSkinnedMesh_Unsafe", &ParticleManager::setSkinnedMesh_Unsafe)
      .Field("parent_Unsafe", &ParticleManager::parent_Unsafe)
      .Field("parent_DUnsafe", &ParticleManager::parent_DUnsafe)
      .Field("applyLocRot_Unsafe", &ParticleManager::applyLocRot_Unsafe)
      .Field("position_Unsafe", &ParticleManager::position_Unsafe)
      .Field("rotation_Unsafe", &ParticleManager::rotation_Unsafe)
      .Field("scale_Unsafe", &ParticleManager::scale_Unsafe)
      .Field("scaleWithDestination_Unsafe", &ParticleManager::scaleWithDestination_Unsafe)
      .Field("restartParticlesOnRefresh", &ParticleManager::restartParticlesOnRefresh);
}

}  // namespace tamsel
