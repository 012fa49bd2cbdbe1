/*
 * Plays clips through OpenAL. Start gives each voice its own source: a short clip attaches a
 * cached buffer shared by its voices, while a streamed clip decodes into a private queue. Update
 * recycles played buffers, refills the queue and reports the position, so it has to be called
 * regularly or a stream runs dry. All calls act on the context that Open makes current, and voices
 * and buffers must be deleted while it still is.
 */
#include "platform/audio/al_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/vorbis_decoder.h"

#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#endif

namespace tamsel {
namespace {

// A stream keeps this many buffers of a quarter second each queued: about 1.5 s, enough to ride
// out a stalled frame. Starting decodes only the first two; the rest follow one a frame.
constexpr int StreamBuffers = 6;
constexpr int StartBuffers = 2;
// The most buffers one Update decodes. If none finishes meanwhile, the two from the start grow to
// the full six in two updates.
constexpr int BuffersPerUpdate = 2;

ALenum FormatOf(const AudioClip& clip) {
  return clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// A clip's device buffer. The weak pointer lets the clip die while its buffer is cached, and the
// raw pointer is only compared, never followed.
struct CachedBuffer {
  std::weak_ptr<const AudioClip> clip;
  const AudioClip* key = nullptr;
  ALuint buffer = 0;
};

}  // namespace

struct AlOutput::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<CachedBuffer> buffers;

  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    for (const CachedBuffer& cached : buffers) {
      // The expiry test matters because a new clip can be allocated at a dead one's address and
      // would otherwise get the old sound.
      if (cached.key == clip.get() && !cached.clip.expired()) return cached.buffer;
    }
    ALuint buffer = 0;
    // Clears any earlier error, so that the check below sees only this call's result.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const std::vector<int16_t>& samples = clip->Samples();
    alBufferData(buffer, FormatOf(*clip), samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
    buffers.push_back({clip, clip.get(), buffer});
    return buffer;
  }
};

// What one voice owns on the device. Each stream buffer is either in spare or in queued, never
// both, so together they are what the destructor has to delete. Holding the clip also keeps its
// cached buffer from being released while the source uses it.
struct AlVoice::State {
  ALuint source = 0;
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;

  // Streaming only.
  struct Queued {
    ALuint buffer;
    int64_t start;  // the clip frame it begins at
    int frames;
  };
  std::optional<VorbisStream> stream;
  std::vector<ALuint> spare;
  std::deque<Queued> queued;
  std::vector<int16_t> scratch;
  int chunkFrames = 0;
  int64_t decodeAt = 0;
  bool decoded = false;  // the stream has no more to give

  ~State() {
    // The source goes first: OpenAL refuses to delete a buffer that is still attached to one.
    if (source) {
      alSourceStop(source);
      alSourcei(source, AL_BUFFER, 0);
      alDeleteSources(1, &source);
    }
    for (const Queued& entry : queued) spare.push_back(entry.buffer);
    if (!spare.empty()) alDeleteBuffers(static_cast<ALsizei>(spare.size()), spare.data());
  }

  void Apply(const VoiceSettings& settings) {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    loop = settings.loop;
    // A stream loops by rewinding its decoder; the device must not loop its queue.
    if (!stream) alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  }

  // Decodes up to `most` chunks into spare buffers and queues them. It stops early when no buffer
  // is spare or the stream has ended.
  void Fill(int most) {
    for (int i = 0; i < most && !spare.empty() && !decoded; ++i) {
      int got = stream->Read(scratch.data(), chunkFrames);
      // At the end of a looping clip the decoder rewinds and reads again at once, so the queue has
      // no gap. Requiring decodeAt > 0 means a stream that yields nothing from its beginning ends
      // instead of being rewound.
      if (got == 0 && loop && decodeAt > 0) {
        stream->Seek(0);
        decodeAt = 0;
        got = stream->Read(scratch.data(), chunkFrames);
      }
      if (got == 0) {
        decoded = true;
        break;
      }
      ALuint buffer = spare.back();
      spare.pop_back();
      alBufferData(buffer, FormatOf(*clip), scratch.data(),
                   static_cast<ALsizei>(got * clip->Channels() * sizeof(int16_t)),
                   clip->SampleRate());
      alSourceQueueBuffers(source, 1, &buffer);
      queued.push_back({buffer, decodeAt, got});
      decodeAt += got;
    }
  }

  // Drops all queued sound and plays on from `frame`; used both to start a stream and to seek in
  // it. The source has to be stopped before its queue can be detached, and only then are the
  // buffers free to refill.
  void Restart(int64_t frame) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    for (const Queued& entry : queued) spare.push_back(entry.buffer);
    queued.clear();
    stream->Seek(frame);
    decodeAt = frame;
    decoded = false;
    Fill(StartBuffers);
    alSourcePlay(source);
  }
};

AlVoice::AlVoice(std::unique_ptr<State> state) : _state(std::move(state)) {}
AlVoice::~AlVoice() = default;

void AlVoice::Apply(const VoiceSettings& settings) { _state->Apply(settings); }

bool AlVoice::Update(double& position) {
  State& s = *_state;
  ALint state = AL_STOPPED, offset = 0;
  if (!s.stream) {
    alGetSourcei(s.source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) return false;
    alGetSourcei(s.source, AL_SAMPLE_OFFSET, &offset);
    position = static_cast<double>(offset) / s.clip->SampleRate();
    return true;
  }
  ALint processed = 0;
  alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
  // Only buffers the device has finished with can be unqueued. They leave in the order they were
  // queued, so the front of `queued` is the one returned.
  for (; processed > 0 && !s.queued.empty(); --processed) {
    ALuint buffer = s.queued.front().buffer;
    alSourceUnqueueBuffers(s.source, 1, &buffer);
    s.spare.push_back(buffer);
    s.queued.pop_front();
  }
  s.Fill(BuffersPerUpdate);
  alGetSourcei(s.source, AL_SOURCE_STATE, &state);
  // Nothing queued even after a refill means the decoder is done and its last buffer has played.
  if (s.queued.empty()) return false;
  // Stopped with sound still queued means the queue ran dry during a stall: carry on.
  if (state != AL_PLAYING) alSourcePlay(s.source);
  // The offset counts from the start of the queue, not of the clip. With entries of 11025 frames
  // starting at 0 and 11025, offset 15000 passes the first and lands 3975 into the second: frame
  // 15000, or 0.34 s at 44100 Hz. After a loop the entry's own start brings the position back to
  // the beginning.
  alGetSourcei(s.source, AL_SAMPLE_OFFSET, &offset);
  for (const State::Queued& entry : s.queued) {
    if (offset < entry.frames) {
      position = static_cast<double>(entry.start + offset) / s.clip->SampleRate();
      break;
    }
    offset -= entry.frames;
  }
  return true;
}

void AlVoice::Seek(double seconds) {
  State& s = *_state;
  auto frame = static_cast<int64_t>(seconds * s.clip->SampleRate());
  // Keeps the target on an existing frame, the last one at most; an empty clip gives 0.
  frame = std::clamp<int64_t>(frame, 0, std::max<int64_t>(0, s.clip->Frames() - 1));
  if (s.stream) {
    s.Restart(frame);
  } else {
    alSourcei(s.source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
  }
}

AlOutput::AlOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {}

std::unique_ptr<AlOutput> AlOutput::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  std::vector<ALCint> attributes;
#ifdef ALC_OUTPUT_LIMITER_SOFT
  // The device's own limiter catches whatever the mix's headroom lets through.
  if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter")) {
    attributes.push_back(ALC_OUTPUT_LIMITER_SOFT);
    attributes.push_back(ALC_TRUE);
  }
#endif
  // The attribute list has to end in zero, even when it holds nothing else.
  attributes.push_back(0);
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // Sounds are heard as they are, wherever their objects stand.
  alDistanceModel(AL_NONE);
  auto opened = std::make_unique<Device>();
  opened->device = device;
  opened->context = context;
  return std::make_unique<AlOutput>(std::move(opened));
}

AlOutput::~AlOutput() {
  // Needs the context, so it comes before the context is let go.
  for (const CachedBuffer& cached : _device->buffers) alDeleteBuffers(1, &cached.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_device->context);
  alcCloseDevice(_device->device);
}

void AlOutput::SetMixGain(float gain) { alListenerf(AL_GAIN, gain); }

std::unique_ptr<AlVoice> AlOutput::Start(const std::shared_ptr<const AudioClip>& clip, double from,
                                         const VoiceSettings& settings) {
  auto state = std::make_unique<AlVoice::State>();
  state->clip = clip;
  alGetError();
  alGenSources(1, &state->source);
  if (alGetError() != AL_NO_ERROR) {
    state->source = 0;
    return nullptr;
  }
  ALuint source = state->source;
  // Pins the source to the listener, so it is not panned either.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  auto frame = static_cast<int64_t>(std::max(0.0, from) * clip->SampleRate());
  state->loop = settings.loop;
  if (clip->Streamed()) {
    state->stream.emplace(clip->Encoded(), clip->Name());
    // A quarter second per buffer, but at least 4096 frames: 11025 at 44100 Hz, 4096 at 8000 Hz.
    state->chunkFrames = std::max(4096, clip->SampleRate() / 4);
    state->scratch.resize(static_cast<size_t>(state->chunkFrames) * clip->Channels());
    state->spare.resize(StreamBuffers);
    alGenBuffers(StreamBuffers, state->spare.data());
    if (alGetError() != AL_NO_ERROR) {
      // No names were generated, so the destructor must not find any to delete. The source is
      // still given back by it.
      state->spare.clear();
      return nullptr;
    }
  } else {
    ALuint buffer = _device->BufferFor(clip);
    if (!buffer) return nullptr;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  }
  // Has to follow the creation of the stream, since Apply sets device looping when there is none.
  state->Apply(settings);
  if (state->stream) {
    state->Restart(frame);
  } else {
    if (frame > 0) alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    alSourcePlay(source);
  }
  return std::make_unique<AlVoice>(std::move(state));
}

void AlOutput::ReleaseUnusedBuffers() {
  auto& buffers = _device->buffers;
  for (const CachedBuffer& cached : buffers) {
    // Buffers are deleted first, while their entries still hold the names; the erase then drops
    // the same entries.
    if (cached.clip.expired()) alDeleteBuffers(1, &cached.buffer);
  }
  buffers.erase(std::remove_if(buffers.begin(), buffers.end(),
                               [](const CachedBuffer& cached) { return cached.clip.expired(); }),
                buffers.end());
}

}  // namespace tamsel
