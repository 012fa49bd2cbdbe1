/*
 * Writes a meta value either for good or for a duration. DoOutcome resolves the key and duration
 * on the run's context and passes them to the static Do, which other outcomes also call directly.
 */
#include "framework/outcomes/o_set_meta.h"

#include "framework/extensions.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"

namespace tamsel {

void OSetMeta::Do(const std::shared_ptr<HierarchyMember>& hm, Name key, Any value,
                  const ContextPtr& context, const DurationPtr& duration, bool dontRestartDuration,
                  bool skipDVEvaluation) {
  if (!skipDVEvaluation) {
    // Evaluates one level: a result that is itself dynamic is not evaluated again.
    if (auto dynamic = value.Or<std::shared_ptr<IDynamicValue>>(nullptr)) {
      value = dynamic->GetAsObject(context);
    }
  }
  if (duration) {
    // A null context is how SetTemporaryMeta is told not to restart the duration.
    hm->SetTemporaryMeta(key, std::move(value), duration, dontRestartDuration ? nullptr : context);
    return;
  }
  Share<AnyValue> entry = hm->Meta().Get(key);
  Extensions::SetIfDifferent(entry.obj, value);
}

void OSetMeta::DoOutcome(const ContextPtr& context) {
  // Do uses `hm` unchecked, so the destination is tested here.
  if (!context || !context->dest) return;
  Name written = key_D ? KeyOf(key_D->Get(context)) : key;
  Do(context->dest, written, value, context, ValueOr(duration_D, duration, context),
     dontRestartDuration);
}

void OSetMeta::Describe(Type<OSetMeta>& type) {
  type.Base<Outcome>()
      .Field("key", &OSetMeta::key)
      .Field("key_D", &OSetMeta::key_D)
      .Field("value", &OSetMeta::value)
      .Field("duration", &OSetMeta::duration)
      .Field("duration_D", &OSetMeta::duration_D)
      .Field("dontRestartDuration", &OSetMeta::dontRestartDuration);
}

}  // namespace tamsel
