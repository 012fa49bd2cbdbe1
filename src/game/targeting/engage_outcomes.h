#pragma once

#include "framework/events/event.h"
#include "framework/hierarchy/duration.h"
#include "framework/outcomes/outcome.h"
#include "framework/values/dynamic_value.h"
#include "framework/values/value_kinds.h"
#include "platform/scene/ref.h"

namespace tamsel {

/// Plays the hero's engage and disengage animations around a fight: a run starts an "engage"
/// effect on the context's source (trigger "engage") or restarts the one that plays, and the
/// effect ends its duration after the latest run (trigger "disengage"). The animator is the one
/// published on the source's parent, the hero member. Registered as "_OHeroEngage".
class OHeroEngage final : public Outcome {
 public:
  /// How long an engagement lasts after its latest run; made on first need from the tuning.
  DurationPtr _duration;

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OHeroEngage>& type);
};

/// Turns a transform toward the target of an event, by a share of the way each run; only the yaw
/// unless `includeYAxis`. Registered as "_OLookAtEventTarget".
class OLookAtEventTarget final : public Outcome {
 public:
  Ref<Object> transformToRotate;
  DV<TransformRef> transformToRotate_D;  // wins when set
  Ref<Event> event;
  float slerpSpeed = 0.1f;
  bool includeYAxis = false;

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OLookAtEventTarget>& type);
};

}  // namespace tamsel
