// What the game rules ask of the interface.

#include "game/required.h"

namespace tamsel::game_required {

// Floating texts and particle refreshes are shown once those displays exist.
void ShowFloatingText(const MemberPtr&, float, Name) {}
void ParticlesRefreshed(Object&) {}
// Health bars and particle effects on units come with their displays.
void SetUpMonsterHealthBar(Object&, Monster&) {}
void PlayParticles(const MemberPtr&, Name) {}

// Combat's texts and hit particles are shown once the floating texts and particles exist.
void ShowFloatingMessage(const MemberPtr&, const std::string&, Name) {}
void ShowDamageText(const MemberPtr&, float, Name) {}
void ParticlesFromProjectile(const std::shared_ptr<HMProjectile>&, Collider*, Name) {}

// No selection and the normal state until the pointer input exists.
MemberPtr InterfaceMember() { return nullptr; }
Name InterfaceState() { return Name("normal"); }

}  // namespace tamsel::game_required
