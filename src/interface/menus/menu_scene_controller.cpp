#include "interface/menus/menu_scene_controller.h"

#include "game/controller/tamsel_game_controller.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace tamsel {

void MenuSceneController::Created() {
  // A run left while paused, at game over or at double speed must not carry its clock over.
  Time::SetScale(1);
  TamselGameController::IsGameOver = false;
}

void MenuSceneController::PlayGame() { Scene::Active().Load(TamselGameController::GameSceneName); }

void MenuSceneController::Describe(Type<MenuSceneController>& type) {
  type.Method("PlayGame", &MenuSceneController::PlayGame);
}

}  // namespace tamsel
