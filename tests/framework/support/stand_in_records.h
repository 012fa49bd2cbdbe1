#pragma once

// What the stand-ins for the layers above the framework were asked to do, for tests to check.

#include <memory>
#include <vector>

#include "platform/core/name.h"

namespace tamsel {
class HierarchyMember;
}

namespace tamsel::required {

struct ShownText {
  std::shared_ptr<HierarchyMember> member;
  float number = 0;
  Name style;
};
/// Every floating text shown so far; tests clear it as they need.
std::vector<ShownText>& ShownTexts();

}  // namespace tamsel::required
