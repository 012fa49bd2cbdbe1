/*
 * Keeps lists of audio sources under shared names and picks from them at random. The static calls
 * reach the registry in use by way of `I`. `GetName` makes the key when a source is registered,
 * and removal must use that same key to find it again.
 */
#include "services/sound/sound_controller.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/data/resources.h"
#include "platform/scene/scene.h"
#include "services/platform/platform_specific.h"

namespace tamsel {

Ref<SoundController> SoundController::I;

void SoundController::Init() {
  Object& object = Scene::Active().CreateObject("SoundController");
  object.Keep();
  object.AddComponent<SoundController>();
  if (Resources::Exists() && Resources::Active().Has("DefaultSounds")) {
    Instantiate(Resources::Template("DefaultSounds")).Keep();
  }
}

void SoundController::Enabled() {
  I = this;
  _sounds.Clear();
}

void SoundController::RegisterSound(AudioSource& sound) { I->RegisterSound_(sound); }

void SoundController::DeregisterSound(AudioSource& sound) {
  if (I) I->DeregisterSound_(sound);
}

AudioSource& SoundController::Get(const std::string& name) { return I->Get_(name); }

void SoundController::Play(const std::string& name) { Get(name).Play(); }

std::string SoundController::GetName(const AudioSource& sound) {
  // The copy suffix goes first, to bring the digits before it to the end: "hit2(Clone)" becomes
  // "hit2" and then "hit".
  std::string name = Helpers::StandardName(sound.GetObject().GetName());
  while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
  return name;
}

void SoundController::RegisterSound_(AudioSource& sound) {
  _sounds[GetName(sound)].push_back(Ref<AudioSource>(sound));
}

void SoundController::Forget(const std::string& name, const Ref<AudioSource>& sound) {
  if (I) I->Forget_(name, sound);
}

void SoundController::Forget_(const std::string& name, const Ref<AudioSource>& sound) {
  std::vector<Ref<AudioSource>>* variants = _sounds.Find(name);
  // An unknown name is an error, whereas a known name that lacks this source is left as it is.
  if (!variants) throw KeyNotFoundError("SoundController: no sound \"" + name + "\" to deregister");
  // By identity, which a source that is gone still has.
  auto found = std::find_if(variants->begin(), variants->end(), [&](const Ref<AudioSource>& known) {
    return known.Key() == sound.Key();
  });
  if (found != variants->end()) variants->erase(found);
  // An empty list must not stay behind, because `Get_` takes an element from whatever list it
  // finds.
  if (variants->empty()) _sounds.Erase(name);
}

AudioSource& SoundController::Get_(const std::string& name) const {
  const std::vector<Ref<AudioSource>>* variants = _sounds.Find(name);
  if (!variants) throw KeyNotFoundError("SoundController: no sound \"" + name + "\"");
  // The index has to stay below the size, so the upper bound is passed as an exclusive one: three
  // variants give 0, 1 or 2.
  return *(*variants)[static_cast<size_t>(Random::Range(0, static_cast<int>(variants->size())))];
}

}  // namespace tamsel
