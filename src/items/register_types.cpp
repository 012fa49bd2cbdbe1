#include "items/register_types.h"

#include "platform/data/type.h"

namespace tamsel::items {

void RegisterTypes() {}

}  // namespace tamsel::items
