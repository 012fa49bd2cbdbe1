#pragma once

namespace tamsel::services {

/// Names every service type that data may use.
void RegisterTypes();

}  // namespace tamsel::services
