#include "services/platform/platform_specific.h"

#include "platform/host/host.h"
#include "platform/scene/object.h"

namespace tamsel {

bool PlatformSpecific::ShouldEnable() const {
  // This build runs on the Linux desktop, in the browser (on a phone too), or headless in tests,
  // which counts as the desktop it runs on.
  std::string_view platform = Host::Exists() ? Host::Get().Platform() : "desktop";
  bool match = platform == "web" ? web : linux;
  return invert ? !match : match;
}

void PlatformSpecific::Do() {
  if (!ShouldEnable()) {
    GetObject().Destroy();
  } else if (enableChildren) {
    std::vector<Object*> children = GetObject().Children();
    for (Object* child : children) child->SetActive(true);
  }
  Destroy();
}

std::string Helpers::StandardName(const std::string& name) {
  static const std::string suffix = "(Clone)";
  if (name.size() >= suffix.size() &&
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
    return name.substr(0, name.size() - suffix.size());
  }
  return name;
}

}  // namespace tamsel
