// What the game rules ask of the interface.

#include "game/required.h"

namespace tamsel::game_required {

// Floating texts and particle refreshes are shown once those displays exist.
void ShowFloatingText(const MemberPtr&, float, Name) {}
void ParticlesRefreshed(Object&) {}
// The offer button fills itself in once it exists.
void InitAvailableHeroButton(Object&, const HeroData&) {}

}  // namespace tamsel::game_required
