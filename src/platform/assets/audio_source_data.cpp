/*
 * Fills an audio source from data: a clip name becomes a clip through the active PackAssets, and
 * Describe lists the fields and methods that data may use. A null node gives no clip.
 */
#include "platform/assets/audio_clip_value.h"
#include "platform/assets/pack_assets.h"
#include "platform/audio/audio_source.h"
#include "platform/data/type.h"

namespace tamsel {

void Value<std::shared_ptr<const AudioClip>>::Read(std::shared_ptr<const AudioClip>& out,
                                                   const Doc& node, ReadContext& c) {
  out = nullptr;
  if (node.IsNull()) return;
  // Comes before the pack test, so the name is checked even with no pack loaded.
  data::CheckAsset(node, c, AudioClip::AssetKindName);
  if (PackAssets::Exists()) out = PackAssets::Active().GetClip(node.text);
}

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip).Field("volume", &AudioSource::volume);
  type.Field("pitch", &AudioSource::pitch).Field("loop", &AudioSource::loop);
  type.Field("playOnEnable", &AudioSource::playOnEnable).Field("priority", &AudioSource::priority);
  type.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

}  // namespace tamsel
