/*
 * Registers the outcome types, and components that belong with them, with the type system of
 * platform/data. It is one flat list of RegisterType calls, with no state or branches of its own.
 */
#include "framework/register_types.h"

#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/change_resource_over_time.h"
#include "framework/outcomes/disable_on_named_trigger.h"
#include "framework/outcomes/local_variable.h"
#include "framework/outcomes/member_outcomes.h"
#include "framework/outcomes/meta_outcomes.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/outcomes/outcome.h"
#include "framework/outcomes/scene_outcomes.h"
#include "framework/outcomes/widget_outcomes.h"
#include "platform/data/type.h"

namespace tamsel::framework {

// A new kind needs its header included above and a line here. The abstract bases Outcome and
// ReactiveEffect are not listed, although the Describe methods of kinds such as OMultiple and
// OBranch name Outcome as their base. ChangeResourceOverTime and LocalVariable are here as
// components, not as outcomes.
void RegisterOutcomeTypes() {
  RegisterType<OMultiple>();
  RegisterType<OBranch>();
  RegisterType<OAction>();
  RegisterType<OChangeResource>();
  RegisterType<ChangeResourceOverTime>();
  RegisterType<LocalVariable>();
  RegisterType<DisableOnNamedTrigger>();
  RegisterType<OPickHM>();
  RegisterType<OPickHMs>();
  RegisterType<OSetMeta>();
  RegisterType<OClearMeta>();
  RegisterType<OForwardMeta>();
  RegisterType<OCreateTemp>();
  RegisterType<ODestroyRecursive>();
  RegisterType<ODestroyGameObject>();
  RegisterType<ODoNamedTrigger>();
  RegisterType<ODebug>();
  RegisterType<OLoadScene>();
  RegisterType<OPlaySound>();
  RegisterType<OSetActive>();
  RegisterType<OSetEnabled>();
  RegisterType<OSetAnimatorFloat>();
  RegisterType<OSetTimeScale>();
  RegisterType<OSetTransformPosition>();
  RegisterType<OSetTransformRotation>();
  RegisterType<OSetTransformScaleAll>();
  RegisterType<OSetButtonInteractable>();
  RegisterType<OSetImageColour>();
  RegisterType<OSetImageFillAmount>();
  RegisterType<OSetImageSprite>();
  RegisterType<OSetText>();
  RegisterType<OAwaitLocalisation>();
}

}  // namespace tamsel::framework
