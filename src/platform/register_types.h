#pragma once

namespace tamsel::platform {

/// Describes the engine layer's own types and asset kinds for data. Call once at start, before
/// the pack is read (the cook calls it too).
void RegisterTypes();

}  // namespace tamsel::platform
