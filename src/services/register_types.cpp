#include "services/register_types.h"

#include "platform/data/type.h"
#include "services/music/music_playlist.h"
#include "services/sound/sound_library.h"

namespace tamsel::services {

void RegisterTypes() {
  RegisterType<SoundLibrary>();
  RegisterType<ButtonSounds>();
  RegisterType<MusicPlaylist>();
}

}  // namespace tamsel::services
