#pragma once

namespace tamsel {

/// The stored camera zoom, the field of view the player left the game camera at. A stored value
/// that is missing, of another type, not finite or outside the camera's limits reads as the
/// default, so that a damaged store cannot start a run at a view the camera refuses.
struct CameraZoomSetting {
  static constexpr const char* Key = "cameraZoom";
  static constexpr float Default = 40;

  static float Read(float min, float max);
  /// Writes only a changed value.
  static void Write(float fieldOfView);
};

}  // namespace tamsel
