#pragma once

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"
#include "framework/values/value_kinds.h"
#include "platform/core/math.h"
#include "platform/data/template.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

/// Shows the particles of a buff or debuff while its object is enabled, on the unit that carries
/// it (the member of the parent object): one instance from the first frame, removed at each
/// disabling and made anew at each enabling.
class BuffDebuff final : public Component {
 public:
  TemplateRef particles_Unsafe;  // none shows nothing
  Vec3 particlePosition_Unsafe{0, 0, 0};
  Quat particleRotation_Unsafe{1, 0, 0, 0};
  Vec3 particleScale_Unsafe{1, 1, 1};
  Ref<Object> particleParent_Unsafe;
  DV<TransformRef> particleParent_DUnsafe;  // wins when set
  /// Emits from the carrier's skinned mesh ("modelSkinnedMesh").
  bool particleSetSkinnedMesh_Unsafe = false;
  /// Position and rotation are local to the parent rather than world values.
  bool particleTransformInLocalSpace_Unsafe = false;

  MemberPtr hm, dest;
  ContextPtr ctx;
  bool started = false;

  Object* SpawnedParticles() const { return _spawnedParticles.Get(); }

  void FirstFrame() override;
  void Enabled() override;
  void Disabled() override;

  static void Describe(Type<BuffDebuff>& type);

 private:
  Ref<Object> _spawnedParticles;
};

}  // namespace tamsel
