// The framework's tests run without the game rules above it. These stand-ins follow the contracts
// that the framework relies on, so that its own behaviour can be tested on its own.

#include "framework/required.h"

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "stand_in_records.h"

namespace tamsel::required {
namespace {

// Answers 1 when there is no source, so dividing by it changes nothing.
float SourceStat(const ContextPtr& context, const char* key) {
  if (!context || !context->src) return 1;
  return context->src->Ivs().Get(key, context->src->categories);
}

// Climbs from the member itself through its parents and returns the first whose meta has either
// flag true, or null. A missing entry counts as false.
MemberPtr WalkTo(const MemberPtr& member, const char* flag, const char* other = nullptr) {
  for (MemberPtr at = member; at; at = at->HierarchyParent()) {
    for (const char* key : {flag, other}) {
      if (!key) continue;
      const AnyValue* value = at->Meta().Peek(key);
      if (value && (*value)->Value().Or(false)) return at;
    }
  }
  return nullptr;
}

// Made by the first call of PatronMember and held until the process ends.
MemberPtr g_patron;

}  // namespace

float Cooldown(float amount, const ContextPtr& context) {
  if (!context || !context->src) return amount;
  // Both stats are rates, so they divide: 6 with rates of 1.5 and 2 gives 2.
  return amount / SourceStat(context, "cooldownRate%") / SourceStat(context, "cooldownRate*");
}

// Each side that is present multiplies: 4 with 1.5 from the source and 0.5 from the destination
// gives 3.
float TempDuration(float amount, const ContextPtr& context) {
  if (!context) return amount;
  if (context->src) amount *= context->src->Ivs().Get("o_tempDuration%", context->src->categories);
  if (context->dest)
    amount *= context->dest->Ivs().Get("i_tempDuration%", context->dest->categories);
  return amount;
}

// Applies no stats: the amount passed in comes back as it is, wrapped in a share.
Share<std::shared_ptr<const ReadOnlyReactive<float>>> DamageOverTime(
    std::shared_ptr<const ReadOnlyReactive<float>> amountPerTick, Name, const ContextPtr&,
    std::shared_ptr<const ReadOnlyReactive<float>>) {
  return Share<std::shared_ptr<const ReadOnlyReactive<float>>>(std::move(amountPerTick));
}

MemberPtr GetHeroHM(const MemberPtr& member) { return WalkTo(member, "isHero"); }
MemberPtr GetMonsterHM(const MemberPtr& member) { return WalkTo(member, "isMonster"); }
MemberPtr GetHeroMonsterHM(const MemberPtr& member) {
  return WalkTo(member, "isHero", "isMonster");
}

// Looked up in the active scene on each call, so no reference is kept here from one scene to the
// next.
Transform& ProjectileParent() {
  Scene& scene = Scene::Active();
  Object* parent = scene.Find("Saveables");
  if (!parent) parent = &scene.CreateObject("Saveables");
  return parent->transform;
}

MemberPtr PatronMember() {
  if (!g_patron) g_patron = std::make_shared<HierarchyMember>();
  return g_patron;
}

// One list for the whole process, which grows until a test clears it.
std::vector<ShownText>& ShownTexts() {
  static std::vector<ShownText> shown;
  return shown;
}

void ShowFloatingText(const MemberPtr& member, float number, Name style) {
  ShownTexts().push_back({member, number, style});
}

int& ParticlesRefreshedCount() {
  static int count = 0;
  return count;
}

void ParticlesRefreshed(Object&) { ++ParticlesRefreshedCount(); }

}  // namespace tamsel::required
