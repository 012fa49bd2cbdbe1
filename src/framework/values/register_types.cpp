#include "framework/register_types.h"

#include "platform/data/type.h"

namespace tamsel::framework {

void RegisterValueTypes() {}

}  // namespace tamsel::framework
