// What the game rules and the hero types ask of the interface.

#include "game/required.h"
#include "heroes/required.h"

namespace tamsel::game_required {

// Floating texts and particle refreshes are shown once those displays exist.
void ShowFloatingText(const MemberPtr&, float, Name) {}
void ParticlesRefreshed(Object&) {}
// The offer button fills itself in once it exists.
void InitAvailableHeroButton(Object&, const HeroData&) {}

}  // namespace tamsel::game_required

namespace tamsel::heroes_required {

// A burn's particles start from the arrow once the particle effects exist.
void PrepareBuffDebuffFromProjectile(Object&, const std::shared_ptr<HMProjectile>&, Collider*, Name,
                                     Vec3) {}

}  // namespace tamsel::heroes_required
