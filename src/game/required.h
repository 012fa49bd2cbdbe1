#pragma once

// What the game rules need of the layers above them (the interface and the items). Those layers
// define these; the rules only declare them.

#include <memory>
#include <string>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/name.h"

namespace tamsel {

class Object;
class Monster;
class HeroData;
class Collider;
class HMProjectile;
class ItemInstance;
class Template;

namespace game_required {

/// Shows `number` in the floating-text style `style` at `member`'s unit.
void ShowFloatingText(const MemberPtr& member, float number, Name style);
/// Tells a particle effect on `instance`, when it has one, that its effect was refreshed.
void ParticlesRefreshed(Object& instance);
/// Shows a text (an evasion) in the floating-text style `style` at `member`'s unit.
void ShowFloatingMessage(const MemberPtr& member, const std::string& message, Name style);
/// Shows a damage number (a critical hit's change) in the style `style` at `member`'s unit.
void ShowDamageText(const MemberPtr& member, float change, Name style);
/// Plays the particle effect `particle` where `projectile` touched `colliderHit` (either may be
/// none: then at the collider, or at nothing).
void ParticlesFromProjectile(const std::shared_ptr<HMProjectile>& projectile, Collider* colliderHit,
                             Name particle);

/// The interface's member, which holds "selectedHero"; none before the interface exists.
MemberPtr InterfaceMember();
/// The meta value on the interface's member that holds the selected hero's member.
inline const Name SelectedHero{"selectedHero"};
/// The interface's state: "normal", "special" (placing, dragging) or "targeting".
Name InterfaceState();

/// The item rolls of a kill: source the killer's member, destination the dead monster's.
void RollMonsterItems(const ContextPtr& context);
/// A guaranteed drop of a kill, of rarity `minRarity` at least: source the killer, destination the
/// dead monster.
void CreateItemFromMonster(const ContextPtr& context, int minRarity);
/// Puts a new copy of the item template `item` into storage.
void DepositNewItem(const Template& item);
/// Gives a new offer button on `button` the hero tier it offers.
void InitAvailableHeroButton(Object& button, const HeroData& hero);
/// Puts a carried item into storage at its front; it is carried by no hero from then on.
void DepositItem(const std::shared_ptr<ItemInstance>& item);
/// Takes an item off its hero into storage.
void UnassignItem(const std::shared_ptr<ItemInstance>& item);
/// Gives a new, still inactive health bar its monster and puts it at the monster's screen point.
void SetUpMonsterHealthBar(Object& bar, Monster& monster);
/// Plays the named particle effect on `member`'s unit.
void PlayParticles(const MemberPtr& member, Name effect);

}  // namespace game_required
}  // namespace tamsel
