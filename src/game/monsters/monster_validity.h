#pragma once

#include "framework/outcomes/outcome.h"
#include "framework/values/dynamic_value.h"

namespace tamsel {

/// Runs its outcome only while the context's destination, a monster, can still be interacted
/// with: a dead or leaked monster is "noninteractive", so it dies or leaks once.
class _OEnsureMonsterValidity final : public Outcome {
 public:
  OutcomePtr outcome;

  /// Whether `context.dest` can be interacted with, whatever it is immune to.
  static bool Holds(const ContextPtr& context);

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<_OEnsureMonsterValidity>& type);
};

}  // namespace tamsel
