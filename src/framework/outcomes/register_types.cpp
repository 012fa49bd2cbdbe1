#include "framework/register_types.h"

#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/local_variable.h"
#include "framework/outcomes/member_outcomes.h"
#include "framework/outcomes/outcome.h"
#include "framework/outcomes/scene_outcomes.h"
#include "framework/outcomes/widget_outcomes.h"
#include "platform/data/type.h"

namespace tamsel::framework {

void RegisterOutcomeTypes() {
  RegisterType<OMultiple>();
  RegisterType<OBranch>();
  RegisterType<OAction>();
  RegisterType<OChangeResource>();
  // ChangeResourceOverTime is named here once the game rules, which define its per-tick formula,
  // link into every program that registers types.
  RegisterType<LocalVariable>();
  RegisterType<OPickHM>();
  RegisterType<OPickHMs>();
  RegisterType<ODestroyRecursive>();
  RegisterType<ODestroyGameObject>();
  RegisterType<ODebug>();
  RegisterType<OLoadScene>();
  RegisterType<OSetActive>();
  RegisterType<OSetEnabled>();
  RegisterType<OSetTimeScale>();
  RegisterType<OSetTransformPosition>();
  RegisterType<OSetTransformRotation>();
  RegisterType<OSetTransformScaleAll>();
  RegisterType<OSetButtonInteractable>();
  RegisterType<OSetImageColour>();
  RegisterType<OSetImageFillAmount>();
  RegisterType<OSetImageSprite>();
  RegisterType<OSetText>();
}

}  // namespace tamsel::framework
