/*
 * Creates the browser's portal hook and passes stats on to `PortalBridge`. The hook's existence,
 * recorded in `_i` when it is enabled, is what lets `SetStat` through.
 */
#include "services/portal/zelvora.h"

#include "platform/host/host.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "services/portal/portal_bridge.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tamsel {

Ref<Zelvora> Zelvora::_i;

void Zelvora::Init() {
  if (!Host::Exists() || Host::Get().Platform() != "web") return;
  Object& object = Scene::Active().CreateObject(ObjectName);
  object.Keep();
  object.AddComponent<Zelvora>();
}

void Zelvora::SetStat(const std::string& name, int value) {
  if (!_i) return;
  PortalBridge::Get().SubmitStat(name, value);
}

}  // namespace tamsel

#ifdef __EMSCRIPTEN__
// The page calls this by name once the portal's interface has loaded.
extern "C" EMSCRIPTEN_KEEPALIVE void OnZelvoraAPILoaded() {
  // A call from the page while there is no hook is dropped.
  if (tamsel::Zelvora* hook = tamsel::Zelvora::Hook()) hook->OnZelvoraAPILoaded();
}
#endif
