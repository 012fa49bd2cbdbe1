#include "framework/hierarchy/resource_commons.h"

#include <cmath>
#include <optional>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/outcomes/change_resource.h"
#include "framework/required.h"

namespace tamsel {
namespace {
const Name kGold("gold"), kExperience("experience");
}  // namespace

float ResourceCommons::GainGold(const ContextPtr& ctx, float amount) {
  MemberPtr patron = required::PatronMember();
  Share<FloatValue> gold = patron->Resources().Get(kGold);
  float old = gold.obj->Value();
  std::optional<float> change = OChangeResource::Do(ctx, kGold, amount);
  if (!change) return 0;
  // Added to what the Patron holds now: a subscriber of the change may have moved it meanwhile.
  float now = gold.obj->Value() + *change;
  gold.obj->Set(now);
  // Fractions of a coin add up and show once they complete one.
  float shown = std::trunc(now) - std::trunc(old);
  required::ShowFloatingText(required::GetHeroMonsterHM(ctx->src), shown, kGold);
  return shown;
}

float ResourceCommons::GainXP(const ContextPtr& ctx, float amount, bool skipIvs) {
  std::optional<float> change = OChangeResource::Do(ctx, kExperience, amount, 1, skipIvs);
  if (!change) return 0;
  // The default rounding mode sends a half to the even neighbour: 12.5 tenths show as 1.2.
  float shown = std::nearbyint(*change * 10) / 10;
  required::ShowFloatingText(ctx->dest, shown, kExperience);
  return *change;
}

}  // namespace tamsel
