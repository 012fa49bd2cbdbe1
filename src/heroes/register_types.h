#pragma once

namespace tamsel::heroes {

/// Names every type of this library that data may use.
void RegisterTypes();

}  // namespace tamsel::heroes
