#include "heroes/register_types.h"

#include "platform/data/type.h"

namespace tamsel::heroes {

void RegisterTypes() {}

}  // namespace tamsel::heroes
