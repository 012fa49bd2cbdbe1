#include "interface/register_types.h"

#include "platform/data/type.h"

namespace tamsel::interface {

void RegisterTypes() {}

}  // namespace tamsel::interface
