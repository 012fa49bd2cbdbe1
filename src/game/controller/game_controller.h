#pragma once

#include <string>

#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// The engine-side start of a run that does not depend on the game: the screen kept awake, the
/// frame rate, the screen density scale and a drag threshold that follows the density.
class GameController : public Component {
 public:
  static constexpr float ReferenceDPI = 256;
  /// Screen density over `ReferenceDPI`; touch zoom distances are divided by it.
  static inline float DPIScale = 1;
  static inline std::string Version = "1.0";

  int targetFrameRate = 60;
  /// The density at which the interface's drag threshold is left as it is.
  float dragRatio = 160;

  void Created() override { CreationSetUp(); }
  void FirstFrame() override { FirstFrameSetUp(); }

  /// Both may run early (see `TamselGameController::EnsureAwake`); a second run changes nothing.
  virtual void CreationSetUp();
  virtual void FirstFrameSetUp();

  /// The drag threshold for a base threshold `threshold` at `dpi`: never lowered.
  static float ScaledDragThreshold(float threshold, float dpi, float dragRatio);

  static void Describe(Type<GameController>& type);
};

}  // namespace tamsel
