/*
 * Steps the enabled animators and particle systems by one frame of game time: animators first,
 * then the particle simulation, and last the finish of the systems that reported they were done.
 */
#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/time.h"

namespace tamsel {

void AnimationSystem::Animate() {
  AnimationRegistry& registry = AnimationRegistry::Get();
  const float seconds = Time::Delta();
  // Copies: an event handler or a stop action may enable or disable others meanwhile.
  std::vector<Animator*> animators = registry.animators.Items();
  for (Animator* animator : animators) {
    if (!animator->IsActiveAndEnabled()) continue;
    Guarded([&] { animator->Advance(seconds); }, [&] { return animator->Path(); });
  }
  std::vector<ParticleSystem*> particles = registry.particles.Items();
  std::vector<ParticleSystem*> finished;
  for (ParticleSystem* system : particles) {
    if (!system->IsActiveAndEnabled()) continue;
    // Stays false if Simulate throws before returning, so a system that failed midway is not
    // finished below.
    bool done = false;
    Guarded([&] { done = system->Simulate(seconds); }, [&] { return system->Path(); });
    if (done) finished.push_back(system);
  }
  // Finishing waits for the loop above, so a stop action cannot disturb systems still to be
  // simulated.
  for (ParticleSystem* system : finished) {
    Guarded([&] { system->Finish(); }, [&] { return system->Path(); });
  }
}

}  // namespace tamsel
