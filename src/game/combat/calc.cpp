/*
 * Computes effective amounts by reading stats from a context's source and destination and
 * combining them with a base amount. Src and Dest turn a missing context into a null member, so
 * most formulas need a single null test. The change formulas share ChangeFactors, while
 * DamageOverTimeSD rebuilds the same product from live stats and recalculates it when an input
 * changes. The level functions walk the experience table row by row through LevelRange.
 */
#include "game/combat/calc.h"

#include <cmath>
#include <vector>

#include "framework/hierarchy/hm_commons.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"

namespace tamsel {
namespace {

// In the formulas below, stats ending in "+" are added, while those ending in "%" or "*" are used
// as plain factors, so 1 is neutral.
const Name kOChangeFlat("o_change+"), kOChangePct("o_change%"), kOChangeMul("o_change*");
const Name kIChangePct("i_change%"), kIChangeMul("i_change*");
const Name kTriggerPct("triggerFrequency%"), kTriggerMul("triggerFrequency*");
const Name kOTemp("o_tempDuration%"), kITemp("i_tempDuration%");
const Name kHasAegis("hasAegis");

float Stat(const MemberPtr& member, Name key, const CategorySetPtr& categories,
           Name resource = Name()) {
  return member->Ivs().Get(key, categories, resource);
}

// Returns a reference to avoid a copy, hence the static null member for a missing context. The
// reference otherwise points into the context and must not outlive it.
const MemberPtr& Src(const ContextPtr& context) {
  static const MemberPtr none;
  return context ? context->src : none;
}
const MemberPtr& Dest(const ContextPtr& context) {
  static const MemberPtr none;
  return context ? context->dest : none;
}

/// The product of the outgoing factors of S and the incoming ones of T.
float ChangeFactors(const ContextPtr& context, Name resource) {
  CategorySetPtr categories = HMCommons::CombinedCategories(context);
  float factor = 1;
  if (const MemberPtr& src = Src(context)) {
    factor *=
        Stat(src, kOChangePct, categories, resource) * Stat(src, kOChangeMul, categories, resource);
  }
  if (const MemberPtr& dest = Dest(context)) {
    factor *= Stat(dest, kIChangePct, categories, resource) *
              Stat(dest, kIChangeMul, categories, resource);
  }
  return factor;
}

// A row's first number is where the level starts and its second is the experience that completes
// it. Levels outside the table give null.
const std::pair<float, float>* LevelRange(int level) {
  return TamselGameController::LevelExperienceRanges().Find(level);
}

}  // namespace

bool Calc::HasAegis(const MemberPtr& member) {
  return member && DVMeta<bool>::GetOrDefault(member, kHasAegis, false);
}

// The rates divide, so a higher rate shortens the cooldown: 10 with rates 1.25 and 2 gives 10 /
// 1.25 / 2 = 4.
float Calc::Cooldown(float amount, const ContextPtr& context) {
  const MemberPtr& src = Src(context);
  if (!src) return amount;
  return amount / Stat(src, CooldownRatePct, src->categories) /
         Stat(src, CooldownRateMul, src->categories);
}

// Rounds up, so a cooldown of 5 waves at a total rate of 2 is 2.5 and becomes 3.
int Calc::CooldownWaves(int amount, const ContextPtr& context) {
  return static_cast<int>(std::ceil(Cooldown(static_cast<float>(amount), context)));
}

// The flat part is added before the factors and is scaled by them too: -10 with a flat -2 and a
// total factor of 1.5 gives -18, not -17.
float Calc::Damage(float amount, Name resource, const ContextPtr& context) {
  if (!context) return amount;
  if (const MemberPtr& src = Src(context)) {
    amount += Stat(src, kOChangeFlat, HMCommons::CombinedCategories(context), resource);
  }
  return amount * ChangeFactors(context, resource);
}

float Calc::DamageOverTime(float amount, Name resource, const ContextPtr& context) {
  if (!context || HasAegis(Dest(context))) return amount;
  return amount * ChangeFactors(context, resource);
}

// The result owns the stat shares and subscriptions through its extra disposables, so the caller
// must keep it for as long as the value should stay live. An amount of -4 with factors 1.5, 2 and
// 0.5 yields -6.
ReactiveShare<float> Calc::DamageOverTimeSD(ReactiveFloat amountPerTick, Name resource,
                                            const ContextPtr& context,
                                            ReactiveFloat outgoingMultiplier) {
  auto value = std::make_shared<ReactiveValue<float>>(0.0f);
  ReactiveShare<float> out(value);
  DisposableBag& held = out.ExtraDisposables();
  std::vector<ReactiveFloat> inputs;
  if (amountPerTick) inputs.push_back(amountPerTick);
  // The factors multiply in a fixed order (outgoing, the multiplier, incoming), so a tick comes
  // out the same to the last bit as the same change made at once.
  if (HasAegis(Dest(context))) {
    // Aegis drops the stat factors of both members, but the caller's multiplier still applies.
    if (outgoingMultiplier) inputs.push_back(outgoingMultiplier);
  } else {
    CategorySetPtr categories = HMCommons::CombinedCategories(context);
    auto take = [&](const MemberPtr& member, Name key) {
      if (!member) return;
      Share<FloatValue> share = member->Ivs().GetReactive(key, categories, resource);
      // The value is copied out before the share is moved into the held disposables on the next
      // line.
      inputs.push_back(share.obj);
      held.Add(std::move(share).ToDisposable());
    };
    take(Src(context), kOChangePct);
    take(Src(context), kOChangeMul);
    if (outgoingMultiplier) inputs.push_back(outgoingMultiplier);
    take(Dest(context), kIChangePct);
    take(Dest(context), kIChangeMul);
  }
  // Every input multiplies in; a missing amount counts as no change at all.
  std::weak_ptr<ReactiveValue<float>> weak = value;
  bool hasAmount = amountPerTick != nullptr;
  // The output is captured weakly so that subscriptions do not keep it alive; once it is gone, a
  // late change does nothing.
  auto recompute = [weak, inputs, hasAmount] {
    auto target = weak.lock();
    if (!target) return;
    float product = hasAmount ? 1.0f : 0.0f;
    for (const ReactiveFloat& input : inputs) product *= input->Value();
    target->Set(product);
  };
  // The output was created as 0, so this first pass gives it the real product before any input
  // changes.
  recompute();
  for (const ReactiveFloat& input : inputs) {
    held.Add(input->SubscribeChanges([recompute](const float&) { recompute(); }));
  }
  return out;
}

float Calc::Distance(float amount, const ContextPtr& context) {
  const MemberPtr& src = Src(context);
  if (!src) return amount;
  return amount * Stat(src, DistancePct, src->categories);
}

float Calc::TriggerChance(float amount, const ContextPtr& context) {
  const MemberPtr& src = Src(context);
  if (!src) return amount;
  return amount * Stat(src, kTriggerPct, src->categories) * Stat(src, kTriggerMul, src->categories);
}

// Both members scale the duration: 10 with an outgoing 1.5 and an incoming 0.5 lasts 7.5, which
// the wave version rounds up to 8.
float Calc::TempDuration(float amount, const ContextPtr& context) {
  if (!context) return amount;
  CategorySetPtr categories = HMCommons::CombinedCategories(context);
  float factor = 1;
  if (const MemberPtr& src = Src(context)) factor *= Stat(src, kOTemp, categories);
  if (const MemberPtr& dest = Dest(context)) factor *= Stat(dest, kITemp, categories);
  return amount * factor;
}

int Calc::TempDurationWaves(int amount, const ContextPtr& context) {
  return static_cast<int>(std::ceil(TempDuration(static_cast<float>(amount), context)));
}

// Floor rounds down for negative bonuses too: 2.7 adds 2 levels, while -0.5 takes one away.
int Calc::LevelCap(const MemberPtr& hm) {
  float extra = hm ? hm->Ivs().Get(LevelCapBonus) : 0;
  return TamselGameController::HeroBaseLevelCap() + static_cast<int>(std::floor(extra));
}

ReactiveShare<int> Calc::LevelCapReactive(const MemberPtr& hm) {
  auto value = std::make_shared<ReactiveValue<int>>(LevelCap(hm));
  ReactiveShare<int> out(value);
  if (!hm) return out;
  Share<FloatValue> extra = hm->Ivs().GetReactive(LevelCapBonus);
  std::weak_ptr<ReactiveValue<int>> weak = value;
  out.ExtraDisposables().Add(extra.obj->Subscribe([weak](const float& levels) {
    auto target = weak.lock();
    if (!target) return;
    int cap = TamselGameController::HeroBaseLevelCap() + static_cast<int>(std::floor(levels));
    // A bonus moving from 2.2 to 2.9 leaves the cap as it was, so watchers are not notified.
    if (cap != target->Value()) target->Set(cap);
  }));
  // The share is moved only after the subscription above has used its value.
  out.ExtraDisposables().Add(std::move(extra).ToDisposable());
  return out;
}

// Reaching a row's end counts as completing it. With rows 0 to 100 and 100 to 250, an experience
// of 100 or 120 gives level 1. A missing row ends the climb.
int Calc::LevelGivenExperience(float experience, int maxLevel) {
  int level = 0;
  while (level < maxLevel) {
    const std::pair<float, float>* range = LevelRange(level);
    if (!range || experience < range->second) break;
    ++level;
  }
  return level;
}

// With level starts at 100 and 250, an experience of 175 gives (150 - 75) / 150 = 0.5. A missing
// row or a span that is not positive counts as complete, which also avoids dividing by zero.
float Calc::LevelProgress(int level, int levelCap, float experience) {
  if (level >= levelCap) return 1;
  const std::pair<float, float>* current = LevelRange(level);
  const std::pair<float, float>* next = LevelRange(level + 1);
  if (!current || !next) return 1;
  float span = next->first - current->first;
  if (span <= 0) return 1;
  return (span - (next->first - experience)) / span;
}

}  // namespace tamsel
