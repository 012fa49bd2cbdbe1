#pragma once

namespace tamsel::interface {

/// Names every type of this library that data may use.
void RegisterTypes();

}  // namespace tamsel::interface
