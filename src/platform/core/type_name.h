#pragma once

#include <string>
#include <typeinfo>

namespace tamsel {

/// The readable name of a class, without its namespace: "Trigger", not "N6tamsel7TriggerE".
std::string TypeName(const std::type_info& type);

}  // namespace tamsel
