#include "platform/assets/asset_types.h"

#include "platform/assets/asset_names.h"
#include "platform/audio/audio_source.h"
#include "platform/data/type.h"

namespace tamsel::platform {

void RegisterAssetTypes() {
  // Sprites come from the icon set as well as data/icons/; fonts from the installed font
  // packages; clips from recipes under data/sounds/ and data/music/. The cook lists them itself.
  AssetKinds::Add({AssetNames::SpriteKind, "icons", {".svg"}});
  AssetKinds::Add({AssetNames::FontKind, "", {}});
  AssetKinds::Add({AssetNames::AudioKind, "", {}});
  RegisterType<AudioSource>();
}

}  // namespace tamsel::platform
