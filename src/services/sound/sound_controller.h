#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

/// Sound effects by name. Every audio source that a `SoundLibrary` holds is registered under the
/// name of its object less any trailing digits, so objects hit, hit1 and hit2 are three variants
/// of "hit" and `Play("hit")` picks one of them at random. A name that must end in a digit ends
/// in "_" instead ("slash0_"). Each variant's own settings (volume, pitch) are its source's.
///
/// A persistent service: `Init` makes it on a kept object before the first scene, with the
/// template "DefaultSounds" when the pack has one.
class SoundController final : public Component {
 public:
  static constexpr int ExecutionOrder = -1000;
  /// The registry in use: the one enabled last.
  static Ref<SoundController> I;

  static void Init();

  static void RegisterSound(AudioSource& sound);
  /// Throws `KeyNotFoundError` when the sound's name is not registered (its object was renamed
  /// since). Does nothing once the registry itself is gone, as at the end of the process.
  static void DeregisterSound(AudioSource& sound);
  /// One of the name's variants, each as likely; throws `KeyNotFoundError` for a name that is not
  /// registered.
  static AudioSource& Get(const std::string& name);
  /// Plays a variant from its start, restarting it if it plays already.
  static void Play(const std::string& name);
  static std::string GetName(const AudioSource& sound);

  /// Takes `sound` out of the variants of `name`, which it was registered under; for a library
  /// whose source is gone already, so that its object's name can no longer be read.
  static void Forget(const std::string& name, const Ref<AudioSource>& sound);

  void RegisterSound_(AudioSource& sound);
  void DeregisterSound_(AudioSource& sound) { Forget_(GetName(sound), sound); }
  void Forget_(const std::string& name, const Ref<AudioSource>& sound);
  AudioSource& Get_(const std::string& name) const;
  /// The sources registered under `name`, in registration order; null when it has none.
  const std::vector<Ref<AudioSource>>* Variants(const std::string& name) const {
    return _sounds.Find(name);
  }

  void Enabled() override;

 private:
  OrderedMap<std::string, std::vector<Ref<AudioSource>>> _sounds;
};

}  // namespace tamsel
