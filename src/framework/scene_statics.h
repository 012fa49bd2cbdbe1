#pragma once

#include <functional>

namespace tamsel {

/// Static registries reset themselves at every scene unload. `registry` names the registry (any
/// unique address); the reset is hooked up to the current scene model when first asked, and again
/// whenever the scene model has been replaced since.
void ResetAtSceneUnload(const void* registry, std::function<void()> reset);

}  // namespace tamsel
