#include "framework/register_types.h"

namespace tamsel::framework {

void RegisterTypes() {
  RegisterHierarchyTypes();
  RegisterEventTypes();
  RegisterOutcomeTypes();
  RegisterValueTypes();
}

}  // namespace tamsel::framework
