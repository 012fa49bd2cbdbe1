/*
 * Answers data-driven conditions by choosing a member from the context and passing it to HMCommons
 * or Calc. Each condition has a one-time answer and a reactive one, built from the same member and
 * categories so that the two agree. The Describe functions bind the fields that data may set.
 */
#include "game/conditions/game_conditions.h"

#include "framework/hierarchy/hierarchy_member.h"
#include "game/combat/calc.h"

namespace tamsel {
namespace {

// A missing context yields a null member instead of failing, so the rules called with the result
// receive null.
const MemberPtr& Subject(const ContextPtr& context, bool useDest) {
  static const MemberPtr none;
  if (!context) return none;
  return useDest ? context->dest : context->src;
}

// Null categories stand for "no immunity test", used both on request and when there is no context
// to combine categories from.
CategorySetPtr ImmunityCategories(const ContextPtr& context, bool skipImmunityCheck) {
  return skipImmunityCheck || !context ? nullptr : HMCommons::CombinedCategories(context);
}

}  // namespace

// The member is tested against its own categories, not the context's combined ones, and a null
// member goes along with null categories.
bool _DVCanActivate::_Get(const ContextPtr& context) {
  const MemberPtr& member = Subject(context, useDest);
  return HMCommons::CanActivate(member, member ? member->categories : nullptr);
}

ReactiveShare<bool> _DVCanActivate::_GetReactive(const ContextPtr& context) {
  const MemberPtr& member = Subject(context, useDest);
  return HMCommons::CanActivateReactive(member, member ? member->categories : nullptr);
}

void _DVCanActivate::Describe(Type<_DVCanActivate>& type) {
  type.Base<DynamicValueReactive<bool>>().Field("useDest", &_DVCanActivate::useDest);
}

// The unit type is left unnamed because the answer does not use it; the parameter only keeps the
// signature uniform for callers.
bool _DVIsInteractive::Do(const ContextPtr& context, HeroMonster::Type, bool skipImmunityCheck) {
  return HMCommons::CanInteract(Subject(context, false),
                                ImmunityCategories(context, skipImmunityCheck));
}

ReactiveShare<bool> _DVIsInteractive::DoReactive(const ContextPtr& context, HeroMonster::Type,
                                                 bool skipImmunityCheck) {
  return HMCommons::CanInteractReactive(Subject(context, false),
                                        ImmunityCategories(context, skipImmunityCheck));
}

bool _DVIsInteractive::_Get(const ContextPtr& context) {
  return Do(context, type, skipImmunityCheck);
}

ReactiveShare<bool> _DVIsInteractive::_GetReactive(const ContextPtr& context) {
  return DoReactive(context, type, skipImmunityCheck);
}

void _DVIsInteractive::Describe(Type<_DVIsInteractive>& type) {
  type.Base<DynamicValueReactive<bool>>()
      .Field("type", &_DVIsInteractive::type)
      .Field("skipImmunityCheck", &_DVIsInteractive::skipImmunityCheck);
}

void _DVIsInteractiveHero::Describe(Type<_DVIsInteractiveHero>& type) {
  type.Base<_DVIsInteractive>();
}

void _DVIsInteractiveMonster::Describe(Type<_DVIsInteractiveMonster>& type) {
  type.Base<_DVIsInteractive>();
}

// Reads the destination, unlike the interaction conditions, which read the source.
int _DVLevelCap::_Get(const ContextPtr& context) { return Calc::LevelCap(Subject(context, true)); }

ReactiveShare<int> _DVLevelCap::_GetReactive(const ContextPtr& context) {
  return Calc::LevelCapReactive(Subject(context, true));
}

void _DVLevelCap::Describe(Type<_DVLevelCap>& type) { type.Base<DynamicValueReactive<int>>(); }

}  // namespace tamsel
