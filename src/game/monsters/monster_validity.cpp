#include "game/monsters/monster_validity.h"

#include "framework/hierarchy/hierarchy_member.h"
#include "game/conditions/game_conditions.h"

namespace tamsel {
namespace {

const std::shared_ptr<_DVIsInteractiveMonster>& SharedCondition() {
  static const std::shared_ptr<_DVIsInteractiveMonster> condition = [] {
    auto made = std::make_shared<_DVIsInteractiveMonster>();
    // A monster that is immune to something still dies and leaks.
    made->skipImmunityCheck = true;
    return made;
  }();
  return condition;
}

}  // namespace

bool _OEnsureMonsterValidity::Holds(const ContextPtr& context) {
  if (!context || !context->dest || context->dest->Destroyed()) return false;
  // The condition asks about a context's source, so the monster is put in that place.
  return SharedCondition()->Get(Context::Make(context->dest, context->dest));
}

void _OEnsureMonsterValidity::DoOutcome(const ContextPtr& context) {
  if (outcome && Holds(context)) outcome->DoOutcome(context);
}

void _OEnsureMonsterValidity::Describe(Type<_OEnsureMonsterValidity>& type) {
  type.Base<Outcome>().Field("outcome", &_OEnsureMonsterValidity::outcome);
}

}  // namespace tamsel
