#include "framework/register_types.h"

#include "platform/data/type.h"

namespace tamsel::framework {

void RegisterEventTypes() {}

}  // namespace tamsel::framework
