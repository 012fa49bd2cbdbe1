#include "services/portal/portal_bridge.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tamsel {
namespace {

#ifdef __EMSCRIPTEN__
// The page's half comes with the browser edition; until then these answer as if it had none.
EM_JS(int, ZelvoraInit, (), { return 0; });
EM_JS(void, ZelvoraSubmitStat, (const char* stat, int value), {});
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
