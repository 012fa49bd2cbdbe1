#include "services/portal/portal_bridge.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tamsel {
namespace {

#ifdef __EMSCRIPTEN__
// The hosting page may supply a portal object as `window.zelvoraPortal` (see docs/portal.md). Its
// absence, or a portal that throws, is no concern of the game: it plays on without.
EM_JS(int, ZelvoraInit, (), {
  try {
    var portal = window.zelvoraPortal;
    return portal && typeof portal.init == "function" && portal.init() ? 1 : 0;
  } catch (e) {
    console.warn("The portal could not start: " + e);
    return 0;
  }
});
EM_JS(void, ZelvoraSubmitStat, (const char* stat, int value), {
  try {
    var portal = window.zelvoraPortal;
    if (portal && typeof portal.submitStat == "function")
      portal.submitStat(UTF8ToString(stat), value);
  } catch (e) {
    console.warn("The portal refused a stat: " + e);
  }
});
#endif

class EditionBridge final : public PortalBridge {
 public:
  bool Init() override {
#ifdef __EMSCRIPTEN__
    return ZelvoraInit() != 0;
#else
    return false;
#endif
  }
  void SubmitStat(const std::string& stat, int value) override {
#ifdef __EMSCRIPTEN__
    ZelvoraSubmitStat(stat.c_str(), value);
#endif
  }
};

std::shared_ptr<PortalBridge>& Current() {
  static std::shared_ptr<PortalBridge> bridge = std::make_shared<EditionBridge>();
  return bridge;
}

}  // namespace

PortalBridge& PortalBridge::Get() { return *Current(); }

void PortalBridge::Set(std::shared_ptr<PortalBridge> bridge) {
  Current() = bridge ? std::move(bridge) : std::make_shared<EditionBridge>();
}

}  // namespace tamsel
