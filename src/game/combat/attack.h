#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/math.h"
#include "platform/core/name.h"

namespace tamsel {

class Collider;
class HMProjectile;

/// The hit of a source on a target: the dodge, aegis, the critical hit, the life change and its
/// feedback. A target with aegis ("hasAegis") loses exactly 1 life a hit, takes no critical hit
/// and ignores every change modifier.
struct Attack {
  /// Changes the destination's "life" by `amount` (negative for damage). Returns the critical
  /// multiplier used (1 without a critical hit), or nothing when the hit was dodged. `particles`
  /// and `sound` may be none; `projectile` and `colliderHit` say where the particle goes.
  static std::optional<float> Do(const ContextPtr& context, float amount, Name particles,
                                 Name sound, const std::shared_ptr<HMProjectile>& projectile,
                                 Collider* colliderHit, bool skipDodge = false,
                                 bool skipCrit = false);
  static std::optional<float> Do(const ContextPtr& context, float amount, bool skipDodge = false,
                                 bool skipCrit = false);

  /// Hits every target with one critical roll over the source's own categories and no dodge.
  /// Returns that multiplier, or nothing without targets. Particles go to the point of each
  /// target's hit collider nearest to `sourcePosition` (the source's own position by default).
  static std::optional<float> DoAOE(const ContextPtr& sourceContext,
                                    const std::vector<MemberPtr>& targets, float amount,
                                    bool skipCrit, Name particles,
                                    std::optional<Vec3> sourcePosition = std::nullopt);
};

}  // namespace tamsel
