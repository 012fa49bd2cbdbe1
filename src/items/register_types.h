#pragma once

namespace tamsel::items {

/// Names every type of this library that data may use.
void RegisterTypes();

}  // namespace tamsel::items
