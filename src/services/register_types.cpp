#include "services/register_types.h"

#include "platform/data/type.h"

namespace tamsel::services {

void RegisterTypes() {}

}  // namespace tamsel::services
