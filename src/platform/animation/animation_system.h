#pragma once

#include "platform/render/registry.h"
#include "platform/scene/engine.h"

namespace tamsel {

class Animator;
class ParticleSystem;

/// The enabled animators and particle systems, in the order they were enabled.
struct AnimationRegistry {
  EnabledList<Animator> animators;
  EnabledList<ParticleSystem> particles;

  static AnimationRegistry& Get() {
    static AnimationRegistry registry;
    return registry;
  }
};

/// The engine's animation phase: every animator poses its model, then every particle system
/// moves, so that particles sampled from a model see this frame's pose. Both follow game time.
/// Works with the headless host; a host adds it beside its other systems.
class AnimationSystem final : public EngineSystem {
 public:
  void Animate() override;
};

}  // namespace tamsel
