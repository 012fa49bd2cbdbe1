#pragma once

// What the game rules need of the layers above them (the interface and the items). Those layers
// define these; the rules only declare them.

#include <memory>

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/name.h"

namespace tamsel {

class Object;
class Monster;
class HeroData;

namespace game_required {

/// Shows `number` in the floating-text style `style` at `member`'s unit.
void ShowFloatingText(const MemberPtr& member, float number, Name style);
/// Tells a particle effect on `instance`, when it has one, that its effect was refreshed.
void ParticlesRefreshed(Object& instance);
/// The item rolls of a killed monster.
void RollMonsterItems(Monster& monster);
/// Gives a new offer button on `button` the hero tier it offers.
void InitAvailableHeroButton(Object& button, const HeroData& hero);

}  // namespace game_required
}  // namespace tamsel
