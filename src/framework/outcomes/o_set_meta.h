#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/duration.h"
#include "framework/outcomes/outcome.h"
#include "framework/values/value_kinds.h"
#include "platform/core/any.h"
#include "platform/core/name.h"

namespace tamsel {

class HierarchyMember;

/// Writes one meta value of the destination: `value`, evaluated on the run's context when it is
/// a dynamic value, under `key`; with a duration, only until it elapses. Without a destination it
/// does nothing.
class OSetMeta final : public Outcome {
 public:
  Name key;
  DV<MaybeText> key_D;
  Any value;
  DurationPtr duration;
  DV<DurationPtr> duration_D;
  /// Writes for the duration as it runs instead of restarting it.
  bool dontRestartDuration = false;

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetMeta>& type);

  /// The one writer of meta values. A dynamic value is evaluated on `context` first (unless
  /// `skipDVEvaluation`), only a different value is written, and its watchers hear it at once.
  /// Given a duration, the value is temporary: it goes back to absent when the duration elapses.
  static void Do(const std::shared_ptr<HierarchyMember>& hm, Name key, Any value,
                 const ContextPtr& context = nullptr, const DurationPtr& duration = nullptr,
                 bool dontRestartDuration = false, bool skipDVEvaluation = false);
};

/// A text from data as a key; no text is the empty key.
inline Name KeyOf(const MaybeText& text) { return text ? Name(*text) : Name(); }

}  // namespace tamsel
