#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/audio_clip.h"
#include "platform/core/name.h"
#include "platform/data/pack.h"
#include "platform/ui/font.h"
#include "platform/ui/sprite.h"

namespace tamsel {

/// The cooked assets of the loaded pack, by name: sprites, fonts and audio clips, each made from
/// the pack's bytes the first time it is asked for and then kept. There is one at a time; make it
/// beside `Resources`, before any template that names an asset is built. Unknown names throw a
/// `KeyNotFoundError` that gives the name.
class PackAssets {
 public:
  explicit PackAssets(std::shared_ptr<const Pack> pack);
  ~PackAssets();
  PackAssets(const PackAssets&) = delete;
  PackAssets& operator=(const PackAssets&) = delete;

  static PackAssets& Active();
  static bool Exists();

  const Sprite& GetSprite(const std::string& name);
  bool HasSprite(const std::string& name);
  const std::shared_ptr<Font>& GetFont(const std::string& name);
  const std::shared_ptr<const AudioClip>& GetClip(const std::string& name);
  /// Whose art and sound the pack holds, one line each, for the title screen.
  const std::string& Credits() const;
  const Pack& GetPack() const { return *_pack; }

 private:
  const std::vector<uint8_t>& Bytes(const std::string& name, const char* kind) const;
  void LoadAtlas();

  std::shared_ptr<const Pack> _pack;
  bool _atlasLoaded = false;
  uint32_t _atlas = 0;
  std::unordered_map<Name, Sprite> _sprites;
  std::unordered_map<Name, std::shared_ptr<Font>> _fonts;
  std::unordered_map<Name, std::shared_ptr<const AudioClip>> _clips;
};

/// The active pack's assets by name, for code: `Sprites::Get("icons/crossed-swords")`.
struct Sprites {
  static const Sprite& Get(const std::string& name) { return PackAssets::Active().GetSprite(name); }
};
struct Fonts {
  static const std::shared_ptr<Font>& Get(const std::string& name) {
    return PackAssets::Active().GetFont(name);
  }
};
struct AudioClips {
  static const std::shared_ptr<const AudioClip>& Get(const std::string& name) {
    return PackAssets::Active().GetClip(name);
  }
};

}  // namespace tamsel
