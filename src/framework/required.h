#pragma once

// What the framework needs of the layers above it. The game rules and the interface define these;
// the framework only declares them, so that it can be built and tested first.

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/shared_pool.h"
#include "platform/core/name.h"
#include "platform/reactive/reactive_value.h"

namespace tamsel {

class HierarchyMember;
class Object;
class Transform;

namespace required {

/// `amount` divided by the source's "cooldownRate%" and "cooldownRate*"; unchanged without a
/// source.
float Cooldown(float amount, const ContextPtr& context);
/// `amount` times the source's "o_tempDuration%" and the destination's "i_tempDuration%".
float TempDuration(float amount, const ContextPtr& context);
/// The signed change per tick of an over-time change, live.
Share<std::shared_ptr<const ReadOnlyReactive<float>>> DamageOverTime(
    std::shared_ptr<const ReadOnlyReactive<float>> amountPerTick, Name resource,
    const ContextPtr& context, std::shared_ptr<const ReadOnlyReactive<float>> outgoingMultiplier);

/// The nearest member at or above `member` that is a hero, a monster, or either.
std::shared_ptr<HierarchyMember> GetHeroHM(const std::shared_ptr<HierarchyMember>& member);
std::shared_ptr<HierarchyMember> GetMonsterHM(const std::shared_ptr<HierarchyMember>& member);
std::shared_ptr<HierarchyMember> GetHeroMonsterHM(const std::shared_ptr<HierarchyMember>& member);

/// Where projectiles are made in the scene.
Transform& ProjectileParent();
/// The Patron's member, which holds the player's gold.
std::shared_ptr<HierarchyMember> PatronMember();

/// Tells the particle effect on a temporary effect's instance, when it has one, that the effect
/// was refreshed (it restarts its particles when it is set up to).
void ParticlesRefreshed(Object& instance);

/// Shows a number above a member in a named floating-text style.
void ShowFloatingText(const std::shared_ptr<HierarchyMember>& member, float number, Name style);

}  // namespace required
}  // namespace tamsel
