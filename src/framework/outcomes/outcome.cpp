/*
 * Runs the outcomes that group others, choose between them or call into code, skipping whatever is
 * unset.
 */
#include "framework/outcomes/outcome.h"

namespace tamsel {

void OMultiple::DoOutcome(const ContextPtr& context) {
  // By index: an entry may run code that appends to the list.
  for (size_t i = 0; i < outcomes.size(); ++i) {
    // The local copy keeps the entry alive if running it makes the list reallocate or drop it.
    if (OutcomePtr outcome = outcomes[i]) outcome->DoOutcome(context);
  }
}

void OMultiple::Describe(Type<OMultiple>& type) {
  type.Base<Outcome>().Field("outcomes", &OMultiple::outcomes);
}

void OBranch::DoOutcome(const ContextPtr& context) {
  // An unset condition counts as false.
  bool holds = if_ && if_->Get(context);
  const OutcomePtr& chosen = holds ? then : else_;
  if (chosen) chosen->DoOutcome(context);
}

void OBranch::Describe(Type<OBranch>& type) {
  type.Base<Outcome>()
      .Field("if", &OBranch::if_)
      .Field("then", &OBranch::then)
      .Field("else", &OBranch::else_);
}

void OAction::DoOutcome(const ContextPtr& context) {
  // The first source that is set wins, even when `action_D` computes an empty callback: then
  // nothing runs.
  if (action_D) {
    if (ContextAction computed = action_D->Get(context)) computed(context);
  } else if (call) {
    call(context);
  } else if (actionSimple) {
    actionSimple();
  } else if (action) {
    action(context);
  }
}

void OAction::Describe(Type<OAction>& type) {
  type.Base<Outcome>()
      .Field("action", &OAction::action)
      .Field("actionSimple", &OAction::actionSimple)
      .Field("action_D", &OAction::action_D);
}

}  // namespace tamsel
