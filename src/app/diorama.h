#pragma once

#include "platform/render/ui_draw.h"
#include "platform/scene/scene.h"

namespace tamsel {

/// A small field to judge the look by: meadow, road, pond, trees, rocks and a few figures that
/// move their arms, under a warm sun and a cool fill, seen from a high angle.
void BuildDiorama(Scene& scene);

/// Figures built from the data's model, played by animators, with particle effects: needs the
/// pack's resources.
void BuildAnimatedFigures(Scene& scene);

/// A panel in the corner, to see the interface drawn over the scene.
void BuildDioramaPanel(UiDrawData& ui, float screenWidth, float screenHeight);

}  // namespace tamsel
