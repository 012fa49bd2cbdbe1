#include "platform/data/register_types.h"

#include "platform/animation/register_animation_types.h"
#include "platform/data/asset.h"
#include "platform/data/template.h"

namespace tamsel::platform {

void RegisterTypes() {
  // Template names come from the files' contents, not their names; the cook lists them itself.
  AssetKinds::Add({Template::AssetKindName, "templates", {".yaml"}});
  RegisterAnimationTypes();
}

}  // namespace tamsel::platform
