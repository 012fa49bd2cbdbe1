// What the game rules ask of the interface.

#include "game/required.h"

namespace tamsel::game_required {

// Floating texts and particle refreshes are shown once those displays exist.
void ShowFloatingText(const MemberPtr&, float, Name) {}
void ParticlesRefreshed(Object&) {}
// Health bars and particle effects on units come with their displays.
void SetUpMonsterHealthBar(Object&, Monster&) {}
void PlayParticles(const MemberPtr&, Name) {}

}  // namespace tamsel::game_required
