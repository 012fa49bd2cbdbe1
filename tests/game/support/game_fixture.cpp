/*
 * Brings up the engine with the game's pack and registered types, then starts the services and
 * runs one frame, so a test body begins after that first frame. The services are connected and
 * initialised only once the pack is in place.
 */
#include "support/game_fixture.h"

#include "framework/hierarchy/hm_behaviour.h"
#include "framework/register_types.h"
#include "game/register_types.h"
#include "heroes/register_types.h"
#include "interface/register_types.h"
#include "items/register_types.h"
#include "platform/data/template.h"
#include "platform/register_types.h"
#include "services/localisation/localisation_controller.h"
#include "services/music/music_controller.h"
#include "services/register_types.h"
#include "services/sound/sound_controller.h"
#include "services/steps/async.h"

namespace tamsel::testing {

GameTest::GameTest(bool withAssets) : EngineTest(true) {
  UsePack(
      [] {
        // GoogleTest constructs a fresh fixture for each test, while type registration lasts for
        // the process; the static flag limits it to the first call.
        static bool registered = false;
        if (registered) return;
        registered = true;
        platform::RegisterTypes();
        services::RegisterTypes();
        framework::RegisterTypes();
        game::RegisterTypes();
        heroes::RegisterTypes();
        items::RegisterTypes();
        interface::RegisterTypes();
      },
      withAssets);
  framework::ConnectServices();
  AsyncHelper::Init();
  LocalisationController::Init();
  SoundController::Init();
  MusicController::Init();
  Step();
}

GameTest::~GameTest() = default;

Object& GameTest::Spawn(const std::string& templateName) {
  return Instantiate(Resources::Template(templateName), nullptr);
}

}  // namespace tamsel::testing
