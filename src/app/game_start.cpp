/*
 * Forwards to each library's own registration and each service's Init, in a fixed order. Both
 * programs call RegisterAllTypes first in main, and StartServices once Resources is made and
 * before the menu scene is built. Nothing is caught here, so an exception skips the steps after
 * it.
 */
#include "app/game_start.h"

#include "framework/register_types.h"
#include "game/register_types.h"
#include "heroes/register_types.h"
#include "interface/register_types.h"
#include "interface/settings/settings.h"
#include "items/register_types.h"
#include "platform/register_types.h"
#include "services/localisation/localisation_controller.h"
#include "services/music/music_controller.h"
#include "services/portal/zelvora.h"
#include "services/register_types.h"
#include "services/sound/sound_controller.h"
#include "services/steps/async.h"

namespace tamsel {

void RegisterAllTypes() {
  platform::RegisterTypes();
  services::RegisterTypes();
  framework::RegisterTypes();
  game::RegisterTypes();
  heroes::RegisterTypes();
  items::RegisterTypes();
  interface::RegisterTypes();
}

void StartServices() {
  framework::ConnectServices();
  AsyncHelper::Init();
  LocalisationController::Init();
  SoundController::Init();
  MusicController::Init();
  Zelvora::Init();
  Settings::Init();
}

}  // namespace tamsel
