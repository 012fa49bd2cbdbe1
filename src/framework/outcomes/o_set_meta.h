#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/duration.h"
#include "platform/core/any.h"
#include "platform/core/name.h"

namespace tamsel {

class HierarchyMember;

/// The one writer of meta values. A dynamic value is evaluated on `context` first (unless
/// `skipDVEvaluation`), only a different value is written, and its watchers hear it at once. Given
/// a duration, the value is temporary: it goes back to absent when the duration elapses.
struct OSetMeta {
  static void Do(const std::shared_ptr<HierarchyMember>& hm, Name key, Any value,
                 const ContextPtr& context = nullptr, const DurationPtr& duration = nullptr,
                 bool dontRestartDuration = false, bool skipDVEvaluation = false);
};

}  // namespace tamsel
