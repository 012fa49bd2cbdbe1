#include "platform/data/register_types.h"

#include "platform/assets/asset_types.h"
#include "platform/data/asset.h"
#include "platform/data/template.h"

namespace tamsel::platform {

void RegisterTypes() {
  // Template names come from the files' contents, not their names; the cook lists them itself.
  AssetKinds::Add({Template::AssetKindName, "templates", {".yaml"}});
  RegisterAssetTypes();
}

}  // namespace tamsel::platform
