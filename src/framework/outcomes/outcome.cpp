#include "framework/outcomes/outcome.h"

namespace tamsel {

void OMultiple::DoOutcome(const ContextPtr& context) {
  for (size_t i = 0; i < outcomes.size(); ++i) {
    if (OutcomePtr outcome = outcomes[i]) outcome->DoOutcome(context);
  }
}

void OBranch::DoOutcome(const ContextPtr& context) {
  bool holds = if_ && if_->Get(context);
  const OutcomePtr& chosen = holds ? then : else_;
  if (chosen) chosen->DoOutcome(context);
}

void OAction::DoOutcome(const ContextPtr& context) {
  if (action_D) {
    if (ContextAction computed = action_D->Get(context)) computed(context);
  } else if (actionSimple) {
    actionSimple();
  } else if (action) {
    action(context);
  }
}

}  // namespace tamsel
