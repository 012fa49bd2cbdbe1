/*
 * Keeps one unload subscription per registry and renews it when the active scene's id has changed.
 */
#include "framework/scene_statics.h"

#include <unordered_map>

#include "platform/core/disposable.h"
#include "platform/scene/scene.h"

namespace tamsel {

void ResetAtSceneUnload(const void* registry, std::function<void()> reset) {
  struct Hook {
    uint64_t scene = 0;
    Disposable subscription;
  };
  static std::unordered_map<const void*, Hook> hooks;
  // Nothing is recorded without a scene, so a later call can still hook up.
  if (!Scene::Exists()) return;
  Scene& scene = Scene::Active();
  Hook& hook = hooks[registry];
  if (hook.scene == scene.Id()) return;
  hook.scene = scene.Id();
  hook.subscription = scene.onUnloaded.Add(std::move(reset));
}

}  // namespace tamsel
