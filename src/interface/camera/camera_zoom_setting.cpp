/*
 * Keeps one float in the preferences; the range is checked on reading only.
 */
#include "interface/camera/camera_zoom_setting.h"

#include <cmath>

#include "platform/host/preferences.h"

namespace tamsel {

float CameraZoomSetting::Read(float min, float max) {
  float stored = Preferences::GetFloat(Key, Default);
  if (!std::isfinite(stored) || stored < min || stored > max) return Default;
  return stored;
}

void CameraZoomSetting::Write(float fieldOfView) {
  // The NAN fallback equals nothing, so an entry that yields no float is overwritten.
  if (Preferences::HasKey(Key) && Preferences::GetFloat(Key, NAN) == fieldOfView) return;
  Preferences::SetFloat(Key, fieldOfView);
}

}  // namespace tamsel
