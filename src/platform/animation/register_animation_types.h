#pragma once

namespace tamsel {

/// The model asset kind, mesh renderers, animators and particle systems, for data.
void RegisterAnimationTypes();

}  // namespace tamsel
