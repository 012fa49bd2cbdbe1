#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/hierarchy/context.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/shared.h"
#include "platform/data/bound_method.h"
#include "platform/data/type.h"

namespace tamsel {

/// A callback that takes the context it is run with, as meta "action" holds.
using ContextAction = std::function<void(const ContextPtr&)>;

/// An action run with a context. Outcomes nest into trees in template data and keep no state
/// between runs unless a kind says so.
class Outcome : public Shared {
 public:
  virtual void DoOutcome(const ContextPtr& context) = 0;
};
using OutcomePtr = std::shared_ptr<Outcome>;

/// Runs each outcome in list order with the same context, so later ones see what earlier ones
/// wrote.
class OMultiple final : public Outcome {
 public:
  std::vector<OutcomePtr> outcomes;
  void DoOutcome(const ContextPtr& context) override;

  static void Describe(Type<OMultiple>& type);
};

/// Runs `then` or `else_` by a condition evaluated once.
class OBranch final : public Outcome {
 public:
  DV<bool> if_;
  OutcomePtr then;
  OutcomePtr else_;
  void DoOutcome(const ContextPtr& context) override;

  static void Describe(Type<OBranch>& type);
};

/// The bridge from template data to code: calls a bound method with the context (`action`) or
/// without it (`actionSimple`), or the callback that `action_D` computes, which wins over both.
class OAction final : public Outcome {
 public:
  BoundMethod action;
  BoundMethod actionSimple;
  DV<ContextAction> action_D;
  /// What code that builds an outcome calls instead of a bound method; data never sets it.
  ContextAction call;
  void DoOutcome(const ContextPtr& context) override;

  static void Describe(Type<OAction>& type);
};

}  // namespace tamsel
