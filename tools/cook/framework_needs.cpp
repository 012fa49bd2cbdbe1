// The cook describes the framework's types but never runs the game, so what the framework needs
// of the game rules is answered here by refusals, until the cook links the game's own library.

#include <stdexcept>

#include "framework/required.h"

namespace tamsel::required {
namespace {
[[noreturn]] void Refuse() { throw std::logic_error("the cook does not run the game rules"); }
}  // namespace

float Cooldown(float, const ContextPtr&) { Refuse(); }
float TempDuration(float, const ContextPtr&) { Refuse(); }
Share<std::shared_ptr<const ReadOnlyReactive<float>>> DamageOverTime(
    std::shared_ptr<const ReadOnlyReactive<float>>, Name, const ContextPtr&,
    std::shared_ptr<const ReadOnlyReactive<float>>) {
  Refuse();
}
std::shared_ptr<HierarchyMember> GetHeroHM(const std::shared_ptr<HierarchyMember>&) { Refuse(); }
std::shared_ptr<HierarchyMember> GetMonsterHM(const std::shared_ptr<HierarchyMember>&) { Refuse(); }
std::shared_ptr<HierarchyMember> GetHeroMonsterHM(const std::shared_ptr<HierarchyMember>&) {
  Refuse();
}
Transform& ProjectileParent() { Refuse(); }
std::shared_ptr<HierarchyMember> PatronMember() { Refuse(); }
void ShowFloatingText(const std::shared_ptr<HierarchyMember>&, float, Name) { Refuse(); }

}  // namespace tamsel::required
