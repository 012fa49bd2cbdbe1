#include "services/register_types.h"

#include "platform/audio/audio_source.h"
#include "platform/data/type.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/localise.h"
#include "services/music/music_controller.h"
#include "services/music/music_playlist.h"
#include "services/platform/platform_specific.h"
#include "services/portal/zelvora.h"
#include "services/sound/sound_controller.h"
#include "services/sound/sound_library.h"
#include "services/steps/async.h"
#include "services/tween/tween.h"

namespace tamsel::services {

void RegisterTypes() {
  // Localisation, the platform filter and the portal hook.
  RegisterType<LocalisationController>();
  RegisterType<Localise>();
  RegisterType<LocaliseText>();
  RegisterType<PlatformSpecific>();
  RegisterType<Zelvora>();
  // Sounds and music.
  RegisterType<SoundLibrary>();
  RegisterType<ButtonSounds>();
  RegisterType<MusicPlaylist>();
  RegisterType<SoundController>();
  RegisterType<MusicController>();
  // Placed in each scene whose code tweens, and made before the first scene for step chains.
  RegisterType<Tween>();
  RegisterType<AsyncHelper>();
}

}  // namespace tamsel::services
