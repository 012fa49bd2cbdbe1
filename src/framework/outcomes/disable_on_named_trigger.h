#pragma once

#include "platform/core/disposable.h"
#include "platform/core/name.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// Deactivates its own object when its named trigger is raised, whoever raises it. It listens
/// only while enabled, so an inactive object does not react until something activates it again.
class DisableOnNamedTrigger final : public Component {
 public:
  void Enabled() override;
  void Disabled() override;

  void SetNamedTrigger(Name name) { _namedTrigger = name; }

  static void Describe(Type<DisableOnNamedTrigger>& type);

 private:
  Name _namedTrigger;
  Disposable _disp;
};

}  // namespace tamsel
