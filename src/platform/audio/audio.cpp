/*
 * Keeps the list of sounding voices and decides which may play, how loud and for how long. Start
 * admits a voice, evicting a less needed one at the cap. Draw then refreshes each voice from its
 * source, advances it by the device or by the clock, removes the ended ones and recomputes the
 * shared limit. Erasing a voice is what silences it, as that destroys its device voice. Ids, not
 * pointers, identify voices to callers, because the vector moves its elements.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/error.h"
#include "platform/scene/time.h"

namespace tamsel {
namespace {

Audio* g_audio = nullptr;

// Pitch stays above zero, so a voice timed by the clock always moves forward.
constexpr float MinPitch = 1.0f / 64, MaxPitch = 8.0f;

// The loudest a voice can get: a gain of 0.5 on a clip peaking at 0.8 gives 0.4.
float Level(float gain, const AudioClip& clip) { return gain * clip.Peak(); }

}  // namespace

Audio::Audio(Output output) {
  if (output == Output::Device) {
    _output = AlOutput::Open();
    if (!_output) std::fputs("Audio: no sound device; the game runs silently.\n", stderr);
  }
  g_audio = this;
}

Audio::~Audio() {
  _voices.clear();  // the device's voices go before the device
  _output.reset();
  // Leaves the pointer alone if a newer Audio has taken over.
  if (g_audio == this) g_audio = nullptr;
}

Audio& Audio::Get() {
  if (!g_audio) throw InvalidOperationError("There is no Audio system: add one to the engine.");
  return *g_audio;
}

bool Audio::Exists() { return g_audio != nullptr; }

void Audio::SetMaxVoices(int count) {
  _maxVoices = std::max(0, count);
  // A lowered cap takes effect at once by stopping the least needed voices.
  MakeRoom(static_cast<size_t>(_maxVoices));
}

void Audio::SetMasterVolume(float volume) {
  _masterVolume = std::clamp(volume, 0.0f, 1.0f);
  if (_output) _output->SetMixGain(_masterVolume);
}

VoiceSettings Audio::SettingsFor(const AudioSource& owner, float scale, bool oneShot) const {
  // Volume and pitch are clamped here, so sources may hold values outside the range: volume 1.5
  // plays as 1 and pitch 0 as 1/64. The scale is applied unclamped, and one-shots never loop.
  return {std::clamp(owner.volume, 0.0f, 1.0f) * scale, std::clamp(owner.pitch, MinPitch, MaxPitch),
          !oneShot && owner.loop};
}

// Orders voices for min_element, which then yields the one to drop. Ids are unique, so two voices
// never tie: of two otherwise equal ones the older goes.
bool Audio::LessNeeded(const Voice& a, const Voice& b) {
  if (a.priority != b.priority) return a.priority > b.priority;
  if (a.oneShot != b.oneShot) return a.oneShot;
  float levelA = Level(a.settings.gain, *a.clip), levelB = Level(b.settings.gain, *b.clip);
  if (levelA != levelB) return levelA < levelB;
  return a.id < b.id;
}

void Audio::MakeRoom(size_t keep) {
  while (_voices.size() > keep) {
    auto victim = std::min_element(_voices.begin(), _voices.end(),
                                   [](const Voice& a, const Voice& b) { return LessNeeded(a, b); });
    _voices.erase(victim);
  }
}

uint64_t Audio::Start(AudioSource& owner, const std::shared_ptr<const AudioClip>& clip, float scale,
                      bool oneShot, double from) {
  // Returns 0, no voice, for a missing or empty clip or a start at or past its end.
  if (!clip || clip->Frames() == 0 || from >= clip->Length()) return 0;
  Voice voice;
  voice.id = _nextId++;
  voice.owner = &owner;
  voice.clip = clip;
  voice.scale = scale;
  voice.oneShot = oneShot;
  voice.priority = owner.priority;
  voice.settings = SettingsFor(owner, scale, oneShot);
  voice.position = std::max(0.0, from);
  // If this frame's Draw is still to come, its delta covers time before the voice began and must
  // not count. If it has already run, the next delta counts in full.
  voice.fresh = _updatedFrame != Time::FrameCount();

  if (_voices.size() >= static_cast<size_t>(_maxVoices)) {
    auto least = std::min_element(_voices.begin(), _voices.end(),
                                  [](const Voice& a, const Voice& b) { return LessNeeded(a, b); });
    // With a cap of 0 there is no voice to replace, so nothing starts. Otherwise the new voice is
    // refused only if it is less needed than the least needed one playing.
    if (least == _voices.end() || LessNeeded(voice, *least)) return 0;
    MakeRoom(static_cast<size_t>(_maxVoices) - 1);
  }
  _voices.push_back(std::move(voice));
  // The level first, so that the new voice starts at the gain it gets and a burst never clips.
  UpdateLimit(0);
  Voice& started = _voices.back();
  // When the device has no source left, `out` stays null and Draw times this voice by the clock.
  if (_output) started.out = _output->Start(clip, started.position, Heard(started));
  return started.id;
}

const Audio::Voice* Audio::Find(uint64_t id) const {
  for (const Voice& voice : _voices) {
    if (voice.id == id) return &voice;
  }
  return nullptr;
}

Audio::Voice* Audio::Find(uint64_t id) {
  return const_cast<Voice*>(static_cast<const Audio*>(this)->Find(id));
}

void Audio::StopVoice(uint64_t id) {
  _voices.erase(std::remove_if(_voices.begin(), _voices.end(),
                               [id](const Voice& voice) { return voice.id == id; }),
                _voices.end());
}

void Audio::StopAll(const AudioSource& owner) {
  _voices.erase(std::remove_if(_voices.begin(), _voices.end(),
                               [&owner](const Voice& voice) { return voice.owner == &owner; }),
                _voices.end());
}

bool Audio::IsSounding(const AudioSource& owner) const {
  return std::any_of(_voices.begin(), _voices.end(),
                     [&owner](const Voice& voice) { return voice.owner == &owner; });
}

double Audio::VoiceTime(uint64_t id) const {
  const Voice* voice = Find(id);
  return voice ? voice->position : 0;
}

void Audio::SeekVoice(uint64_t id, double seconds) {
  Voice* voice = Find(id);
  if (!voice) return;
  // A voice timed by the clock and moved to its very end finishes at the next Draw, or wraps to
  // the start if it loops.
  voice->position = std::clamp(seconds, 0.0, voice->clip->Length());
  if (voice->out) voice->out->Seek(voice->position);
}

void Audio::Draw() {
  float seconds = Time::UnscaledDelta();
  for (Voice& voice : _voices) {
    AudioSource* owner = voice.owner.Get();
    if (!owner) {
      // A null clip marks the voice for removal; erasing it here would upset the loop.
      voice.clip = nullptr;  // its source went without stopping it
      continue;
    }
    voice.settings = SettingsFor(*owner, voice.scale, voice.oneShot);
    if (voice.out) {
      if (!voice.out->Update(voice.position)) voice.clip = nullptr;
    } else if (!voice.fresh) {
      voice.position += static_cast<double>(seconds) * voice.settings.pitch;
      double length = voice.clip->Length();
      // Half a sample of slack, so that frames adding up to the length end it.
      double slack = 0.5 / voice.clip->SampleRate();
      if (voice.position >= length - slack) {
        if (voice.settings.loop) {
          // Takes off whole lengths, so a long frame may pass several loops: 2.3 s in a 1 s clip
          // becomes 0.3. The slack can round up to one length too many and leave a tiny negative,
          // which the next line lifts to 0.
          voice.position -= length * std::floor((voice.position + slack) / length);
          voice.position = std::max(0.0, voice.position);
        } else {
          voice.clip = nullptr;
        }
      }
    }
    voice.fresh = false;
  }
  _updatedFrame = Time::FrameCount();
  // Has to precede UpdateLimit, which dereferences every voice's clip. It also drops the voices'
  // hold on their clips before unused buffers are released.
  _voices.erase(std::remove_if(_voices.begin(), _voices.end(),
                               [](const Voice& voice) { return !voice.clip; }),
                _voices.end());
  UpdateLimit(seconds);
  if (_output) _output->ReleaseUnusedBuffers();
}

VoiceSettings Audio::Heard(const Voice& voice) const {
  VoiceSettings heard = voice.settings;
  if (!voice.clip->Streamed()) heard.gain *= _limit;
  return heard;
}

void Audio::UpdateLimit(float seconds) {
  // Streamed clips (the music) keep their level; the short sounds share what room is left, and
  // never less than half the headroom, so that music filling it alone does not silence them.
  float held = 0, crowd = 0;
  for (const Voice& voice : _voices) {
    float level = Level(voice.settings.gain, *voice.clip);
    (voice.clip->Streamed() ? held : crowd) += level * level;
  }
  // With headroom 1 and music at 0.6, the room is sqrt(1 - 0.36) = 0.8. Four short sounds at 0.5
  // each add up to sqrt(4 * 0.25) = 1, so their target is 0.8.
  float room = std::max(0.5f * _headroom, std::sqrt(std::max(0.0f, _headroom * _headroom - held)));
  float level = std::sqrt(crowd);
  float target = level > room && level > 0 ? room / level : 1.0f;
  // Down at once, so a burst never clips; back up slowly, so the mix does not pump.
  _limit = target < _limit ? target : std::min(target, _limit + seconds / ReleaseSeconds);
  if (!_output) return;
  // The master volume goes to the listener and the limit to each short voice, so the limit does
  // not touch the music.
  _output->SetMixGain(_masterVolume);
  for (Voice& voice : _voices) {
    if (voice.out) voice.out->Apply(Heard(voice));
  }
}

}  // namespace tamsel
