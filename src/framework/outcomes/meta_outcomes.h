#pragma once

#include <optional>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/outcomes/outcome.h"
#include "framework/values/value_kinds.h"
#include "platform/model/record.h"

namespace tamsel {

// Outcomes on the destination's meta and effects. Those below need a run with a destination and
// say so when they get none.

/// Writes absent into every meta key the destination holds.
class OClearMeta final : public Outcome {
 public:
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OClearMeta>& type);
};

/// Copies meta keys from the source, or from an ancestor of it, into the destination under the
/// same names; a key the giver lacks writes absent.
class OForwardMeta final : public Outcome {
 public:
  struct MetaConfig {
    static constexpr const char* RecordName = "a forwarded meta key";
    Name key;
    int ancestor = 0;  // levels above the source; 0 is the source itself
    /// Copies a stored dynamic value as it is instead of evaluating it.
    bool skipDVEvaluation = false;

    static void DescribeRecord(RecordFields<MetaConfig>& fields);
  };

  MetaConfig keyAncestor;
  /// When present, these keys in order and `keyAncestor` not.
  std::optional<std::vector<MetaConfig>> keyAncestors;

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OForwardMeta>& type);

 private:
  static void Forward(const ContextPtr& context, const MetaConfig& config);
};

template <>
struct Value<OForwardMeta::MetaConfig> : RecordValue<OForwardMeta::MetaConfig> {};

/// Puts a temporary effect of the source on the destination; see `HMTemp::Create`.
class OCreateTemp final : public Outcome {
 public:
  HMTempOutcomesPtr outcomes = std::make_shared<HMTempOutcomes>();
  DurationPtr duration;
  DV<DurationPtr> duration_D;
  std::vector<LabelPath> labels;
  /// Each part computed on the run's context when a new effect applies its labels.
  std::vector<std::vector<DV<MaybeText>>> labels_D;
  Name key;
  DV<MaybeText> key_D;
  /// Puts a new effect on top of the one under the same key instead of refreshing it.
  bool replaceExisting = false;

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OCreateTemp>& type);
};

/// Raises a named trigger with the destination as the member that raised it.
class ODoNamedTrigger final : public Outcome {
 public:
  Name trigger;

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<ODoNamedTrigger>& type);
};

}  // namespace tamsel
