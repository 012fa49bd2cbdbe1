// The game rules answer what the framework asks of them.

#include "framework/required.h"

#include "game/combat/calc.h"
#include "game/controller/tamsel_extensions.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/required.h"

namespace tamsel::required {

// These bodies only pass calls on, so a change to a cooldown or duration rule belongs in Calc,
// where game code calling it directly will get it too.
float Cooldown(float amount, const ContextPtr& context) { return Calc::Cooldown(amount, context); }
float TempDuration(float amount, const ContextPtr& context) {
  return Calc::TempDuration(amount, context);
}
Share<std::shared_ptr<const ReadOnlyReactive<float>>> DamageOverTime(
    std::shared_ptr<const ReadOnlyReactive<float>> amountPerTick, Name resource,
    const ContextPtr& context, std::shared_ptr<const ReadOnlyReactive<float>> outgoingMultiplier) {
  // The two shared values are moved on, so this step keeps no ownership of them.
  return Calc::DamageOverTimeSD(std::move(amountPerTick), resource, context,
                                std::move(outgoingMultiplier));
}

// Null comes back when no hero stands at or above the member, so the caller has to test for it.
MemberPtr GetHeroHM(const MemberPtr& member) { return TamselExtensions::GetHeroHM(member); }
MemberPtr GetMonsterHM(const MemberPtr& member) { return TamselExtensions::GetMonsterHM(member); }
MemberPtr GetHeroMonsterHM(const MemberPtr& member) {
  return TamselExtensions::GetHeroMonsterHM(member);
}

// Throws when no game scene is loaded or the scene has set no parent for projectiles.
Transform& ProjectileParent() { return TamselGameController::Saveables(); }
MemberPtr PatronMember() { return Patron::HM(); }

// Passed on once more through game_required, which keeps the display of effects out of the game
// rules.
void ParticlesRefreshed(Object& instance) { game_required::ParticlesRefreshed(instance); }
void ShowFloatingText(const MemberPtr& member, float number, Name style) {
  game_required::ShowFloatingText(member, number, style);
}

}  // namespace tamsel::required
