#include "interface/menus/menu_scene_controller.h"

#include "game/controller/tamsel_game_controller.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "services/localisation/localisation_controller.h"

namespace tamsel {

void MenuSceneController::Created() {
  // A run left while paused, at game over or at double speed must not carry its clock over.
  Time::SetScale(1);
  TamselGameController::IsGameOver = false;
}

void MenuSceneController::PlayGame() {
  if (!LocalisationController::Instance || LocalisationController::Ready().Value()) {
    Scene::Active().Load(TamselGameController::GameSceneName);
    return;
  }
  // A press before the language file has come is kept until it has.
  if (_waitForTexts) return;
  _waitForTexts = LocalisationController::Ready().Subscribe([](const bool& ready) {
    if (ready) Scene::Active().Load(TamselGameController::GameSceneName);
  });
}

void MenuSceneController::Describe(Type<MenuSceneController>& type) {
  type.Method("PlayGame", &MenuSceneController::PlayGame);
}

}  // namespace tamsel
