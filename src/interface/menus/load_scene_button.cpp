/*
 * Switches the active scene to the one named in the button's data, through a bound method.
 */
#include "interface/menus/load_scene_button.h"

#include "platform/scene/scene.h"

namespace tamsel {

void LoadSceneButton::Load() { Scene::Active().Load(sceneName); }

void LoadSceneButton::Describe(Type<LoadSceneButton>& type) {
  type.Field("sceneName", &LoadSceneButton::sceneName).Method("Load", &LoadSceneButton::Load);
}

}  // namespace tamsel
