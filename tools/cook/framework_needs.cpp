// The cook only reads data and builds inert templates, so it never runs the game rules that the
// framework calls; nor, so far, does the program, which shows the scenery alone. Until the game's
// library links in, these stand in for the rules and refuse.

#include "framework/required.h"

#include "platform/core/error.h"

namespace tamsel::required {
namespace {

[[noreturn]] void Refuse(const char* what) {
  throw InvalidOperationError(std::string(what) +
                              " needs the game rules, which are not linked into this program.");
}

}  // namespace

float Cooldown(float, const ContextPtr&) { Refuse("Cooldown"); }
float TempDuration(float, const ContextPtr&) { Refuse("TempDuration"); }
Share<std::shared_ptr<const ReadOnlyReactive<float>>> DamageOverTime(
    std::shared_ptr<const ReadOnlyReactive<float>>, Name, const ContextPtr&,
    std::shared_ptr<const ReadOnlyReactive<float>>) {
  Refuse("DamageOverTime");
}
std::shared_ptr<HierarchyMember> GetHeroHM(const std::shared_ptr<HierarchyMember>&) {
  Refuse("GetHeroHM");
}
std::shared_ptr<HierarchyMember> GetMonsterHM(const std::shared_ptr<HierarchyMember>&) {
  Refuse("GetMonsterHM");
}
std::shared_ptr<HierarchyMember> GetHeroMonsterHM(const std::shared_ptr<HierarchyMember>&) {
  Refuse("GetHeroMonsterHM");
}
Transform& ProjectileParent() { Refuse("ProjectileParent"); }
std::shared_ptr<HierarchyMember> PatronMember() { Refuse("PatronMember"); }
void ParticlesRefreshed(Object&) { Refuse("ParticlesRefreshed"); }
void ShowFloatingText(const std::shared_ptr<HierarchyMember>&, float, Name) {
  Refuse("ShowFloatingText");
}

}  // namespace tamsel::required
