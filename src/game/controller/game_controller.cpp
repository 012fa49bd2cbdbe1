/*
 * Applies screen and frame rate settings on creation, then adapts the event system's drag
 * threshold on the first frame.
 */
#include "game/controller/game_controller.h"

#include <algorithm>

#include "platform/host/host.h"
#include "platform/scene/time.h"
#include "platform/ui/event_system.h"

namespace tamsel {

void GameController::CreationSetUp() {
  // Without a host, DPIScale keeps its value, but the frame rate is still set.
  if (Host::Exists()) {
    Host::Get().SetScreenSleep(false);
    DPIScale = Host::Get().Dpi() / ReferenceDPI;
  }
  Time::SetTargetFrameRate(targetFrameRate);
}

void GameController::FirstFrameSetUp() {
  EventSystem* events = EventSystem::Find();
  if (!events || !Host::Exists()) return;
  events->dragThreshold = ScaledDragThreshold(events->dragThreshold, Host::Get().Dpi(), dragRatio);
}

// A threshold of 10 with ratio 160 becomes 20 at 320 dpi; at 80 dpi the computed 5 loses to the
// original 10.
float GameController::ScaledDragThreshold(float threshold, float dpi, float dragRatio) {
  if (dragRatio <= 0) return threshold;
  // Whole pixels, as the threshold is counted in pixels.
  float scaled = static_cast<float>(static_cast<int>(dpi * threshold / dragRatio));
  return std::max(threshold, scaled);
}

void GameController::Describe(Type<GameController>& type) {
  type.Field("targetFrameRate", &GameController::targetFrameRate)
      .Field("dragRatio", &GameController::dragRatio);
}

}  // namespace tamsel
