/*
 * Ties a particle instance to the enabled state of a buff's object. FirstFrame finds the carrier
 * and builds the context, then calls Enabled, which spawns, places and scales the particles;
 * Disabled destroys them. The handle _spawnedParticles tells both whether an instance exists.
 */
#include "game/projectiles/buff_debuff.h"

#include "framework/extensions.h"
#include "framework/values/meta_reader.h"
#include "platform/data/type.h"
#include "platform/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace tamsel {

void BuffDebuff::FirstFrame() {
  hm = Extensions::GetHM(&GetObject());
  dest = GetObject().Parent() ? Extensions::GetHM(GetObject().Parent()) : nullptr;
  ctx = Context::Make(hm, dest);
  // Enabled does nothing until this is set, because an earlier call would lack dest and ctx. That
  // is why FirstFrame calls it itself.
  started = true;
  Enabled();
}

void BuffDebuff::Enabled() {
  if (!started || particles_Unsafe.Empty() || _spawnedParticles) return;
  // The dynamic parent comes first, then the fixed one, then the carrier while its host lives;
  // otherwise the particles get no parent. A dynamic value that yields null isn't replaced by the
  // later choices.
  Transform* parent = nullptr;
  if (particleParent_DUnsafe) {
    parent = particleParent_DUnsafe->Get(ctx).Get();
  } else if (particleParent_Unsafe) {
    parent = &particleParent_Unsafe->transform;
  } else if (dest && dest->HasLiveHost()) {
    parent = &dest->GameObject().transform;
  }
  Object& spawned = Instantiate(particles_Unsafe.Get(), parent ? &parent->GetObject() : nullptr);
  _spawnedParticles = Ref<Object>(&spawned);
  if (particleTransformInLocalSpace_Unsafe) {
    spawned.transform.SetLocalPosition(particlePosition_Unsafe);
    spawned.transform.SetLocalRotation(particleRotation_Unsafe);
  } else {
    spawned.transform.SetPosition(particlePosition_Unsafe);
    spawned.transform.SetRotation(particleRotation_Unsafe);
  }
  // The scale is local in both cases, so a scaled parent also scales particles placed by world
  // values.
  spawned.transform.SetLocalScale(particleScale_Unsafe);
  if (particleSetSkinnedMesh_Unsafe && dest) {
    auto mesh = DVMeta<Ref<MeshRenderer>>::GetOrDefault(dest, Name("modelSkinnedMesh"), false);
    if (auto* system = spawned.GetComponentInChildren<ParticleSystem>(true))
      system->SetMeshRenderer(mesh);
  }
}

void BuffDebuff::Disabled() {
  if (_spawnedParticles) _spawnedParticles->Destroy();
  // Clearing the handle lets the next Enabled past its guard to spawn a new instance.
  _spawnedParticles = Ref<Object>();
}

void BuffDebuff::Describe(Type<BuffDebuff>& type) {
  type.Field("particles_Unsafe", &BuffDebuff::particles_Unsafe)
      .Field("particlePosition_Unsafe", &BuffDebuff::particlePosition_Unsafe)
      .Field("particleRotation_Unsafe", &BuffDebuff::particleRotation_Unsafe)
      .Field("particleScale_Unsafe", &BuffDebuff::particleScale_Unsafe)
      .Field("particleParent_Unsafe", &BuffDebuff::particleParent_Unsafe)
      .Field("particleParent_DUnsafe", &BuffDebuff::particleParent_DUnsafe)
      .Field("particleSetSkinnedMesh_Unsafe", &BuffDebuff::particleSetSkinnedMesh_Unsafe)
      .Field("particleTransformInLocalSpace_Unsafe",
             &BuffDebuff::particleTransformInLocalSpace_Unsafe);
}

}  // namespace tamsel
