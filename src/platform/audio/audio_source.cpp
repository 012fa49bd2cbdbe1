/*
 * Forwards playback requests to the Audio system and remembers one voice handle, which Play
 * replaces. While that voice is not playing, `_startAt` holds the position for the next Play.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"

namespace tamsel {

void AudioSource::Play() {
  Audio& audio = Audio::Get();
  if (_voice) audio.StopVoice(_voice);
  _voice = 0;
  // Taken once, so a later Play starts at 0 unless SetTime sets a place again.
  double from = _startAt;
  _startAt = 0;
  if (!clip || !IsActiveAndEnabled()) return;
  _voice = audio.Start(*this, clip, 1, false, from);
}

void AudioSource::Stop() {
  _voice = 0;
  if (Audio::Exists()) Audio::Get().StopAll(*this);
}

bool AudioSource::IsPlaying() const { return Audio::Exists() && Audio::Get().IsSounding(*this); }

double AudioSource::GetTime() const {
  if (Audio::Exists() && Audio::Get().IsVoicePlaying(_voice)) return Audio::Get().VoiceTime(_voice);
  return _startAt;
}

void AudioSource::SetTime(double seconds) {
  if (Audio::Exists() && Audio::Get().IsVoicePlaying(_voice)) {
    Audio::Get().SeekVoice(_voice, seconds);
  } else {
    _startAt = std::max(0.0, seconds);
  }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  Audio& audio = Audio::Get();
  if (!oneShot || !IsActiveAndEnabled()) return;
  // The handle is not kept in `_voice`, so Play does not stop one-shots and GetTime does not
  // follow them.
  audio.Start(*this, oneShot, std::max(0.0f, volumeScale), true, 0);
}

void AudioSource::Enabled() {
  if (playOnEnable) Play();
}

void AudioSource::Disabled() { Stop(); }

}  // namespace tamsel
