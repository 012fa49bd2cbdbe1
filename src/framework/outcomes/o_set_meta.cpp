#include "framework/outcomes/o_set_meta.h"

#include "framework/extensions.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"

namespace tamsel {

void OSetMeta::Do(const std::shared_ptr<HierarchyMember>& hm, Name key, Any value,
                  const ContextPtr& context, const DurationPtr& duration, bool dontRestartDuration,
                  bool skipDVEvaluation) {
  if (!skipDVEvaluation) {
    if (auto dynamic = value.Or<std::shared_ptr<IDynamicValue>>(nullptr)) {
      value = dynamic->GetAsObject(context);
    }
  }
  if (duration) {
    hm->SetTemporaryMeta(key, std::move(value), duration, dontRestartDuration ? nullptr : context);
    return;
  }
  Share<AnyValue> entry = hm->Meta().Get(key);
  Extensions::SetIfDifferent(entry.obj, value);
}

}  // namespace tamsel
