#include "game/combat/calc.h"

#include "framework/hierarchy/hierarchy_member.h"

namespace tamsel {
namespace {

float Stat(const MemberPtr& member, const char* key) {
  return member ? member->Ivs().Get(Name(key), member->categories) : 1.0f;
}

}  // namespace

float Calc::Cooldown(float amount, const ContextPtr& context) {
  if (!context || !context->src) return amount;
  return amount / Stat(context->src, "cooldownRate%") / Stat(context->src, "cooldownRate*");
}

float Calc::TempDuration(float amount, const ContextPtr& context) {
  if (!context) return amount;
  float factor = context->src ? Stat(context->src, "o_tempDuration%") : 1;
  if (context->dest) factor *= Stat(context->dest, "i_tempDuration%");
  return amount * factor;
}

ReactiveShare<float> Calc::DamageOverTimeSD(ReactiveFloat amountPerTick, Name resource,
                                            const ContextPtr& context,
                                            ReactiveFloat outgoingMultiplier) {
  // Placeholder until the combat rules land: the amount as given.
  return ReactiveShare<float>(std::move(amountPerTick));
}

}  // namespace tamsel
