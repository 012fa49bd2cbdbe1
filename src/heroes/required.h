#pragma once

// What the hero types need of the interface above them. The interface defines these; the hero
// types only declare them.

#include <memory>

#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/data/template.h"

namespace tamsel {

class Collider;
class HMProjectile;
class Object;

namespace heroes_required {

/// Readies the particles of a buff or debuff `effect` that a projectile brought: they start where
/// `projectile` touched `colliderHit`, in the style `particle`, at `scale`.
void PrepareBuffDebuffFromProjectile(Object& effect,
                                     const std::shared_ptr<HMProjectile>& projectile,
                                     Collider* colliderHit, Name particle, Vec3 scale);
/// Gives a buff's particle manager, before it starts, the template and scale of its particles.
void PrepareBuffParticles(Object& effect, const TemplateRef& particles, Vec3 scale);

}  // namespace heroes_required
}  // namespace tamsel
