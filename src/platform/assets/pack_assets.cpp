/*
 * Turns a pack's bytes into sprites, fonts and clips on demand and keeps them by name. The
 * PackAssets made last is the active one, which AssetRef and the static getters reach through
 * Active. Sprites share one atlas texture, decoded whole at the first sprite lookup, while fonts
 * and clips load one by one. The getters return references into this object's maps, so they must
 * not outlive it.
 */
#include "platform/assets/pack_assets.h"

#include <nlohmann/json.hpp>

#include "platform/assets/asset_names.h"
#include "platform/core/error.h"
#include "platform/render/textures.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace tamsel {
namespace {
PackAssets* g_assets = nullptr;
}

PackAssets::PackAssets(std::shared_ptr<const Pack> pack) : _pack(std::move(pack)) {
  g_assets = this;
  // Text that names no font reads in Cabin, when the pack has it.
  Font::SetDefaultSource([this](bool bold) -> std::shared_ptr<Font> {
    // Asking the pack first turns a missing default font into null, where GetFont would throw.
    const char* name = bold ? AssetNames::DefaultBoldFont : AssetNames::DefaultFont;
    return _pack->FindBytes(name) ? GetFont(name) : nullptr;
  });
}

PackAssets::~PackAssets() {
  if (_atlas) Textures::Release(_atlas);
  // An instance that a newer one has replaced leaves the pointer and the font source alone, since
  // both belong to the newer one by then.
  if (g_assets == this) {
    g_assets = nullptr;
    Font::SetDefaultSource(nullptr);
  }
}

PackAssets& PackAssets::Active() {
  if (!g_assets) throw InvalidOperationError("No pack's assets are loaded (make a PackAssets).");
  return *g_assets;
}

bool PackAssets::Exists() { return g_assets != nullptr; }

const std::vector<uint8_t>& PackAssets::Bytes(const std::string& name, const char* kind) const {
  const std::vector<uint8_t>* bytes = _pack->FindBytes(name);
  if (!bytes) throw KeyNotFoundError(std::string("The pack has no ") + kind + " \"" + name + "\".");
  return *bytes;
}

void PackAssets::LoadAtlas() {
  // Set before any work, so a missing or damaged atlas is tried only once; later lookups find no
  // sprites.
  _atlasLoaded = true;
  const std::vector<uint8_t>* png = _pack->FindBytes(AssetNames::SpriteAtlas);
  const std::vector<uint8_t>* rectText = _pack->FindBytes(AssetNames::SpriteRects);
  if (!png || !rectText) return;
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the PNG holds; the row size of width * 4 relies on it.
  stbi_uc* pixels = stbi_load_from_memory(png->data(), static_cast<int>(png->size()), &width,
                                          &height, &channels, 4);
  if (!pixels) throw DataError("the pack's sprite atlas is damaged");
  // Textures take rows bottom to top; the picture has them top to bottom.
  size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> rgba(row * height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(pixels + (height - 1 - y) * row, row, rgba.data() + y * row);
  }
  stbi_image_free(pixels);
  _atlas = Textures::Create(width, height, rgba);

  auto rects = nlohmann::json::parse(rectText->begin(), rectText->end());
  float w = static_cast<float>(width), h = static_cast<float>(height);
  for (const auto& [name, rect] : rects.items()) {
    float x = rect.at(0).get<float>(), y = rect.at(1).get<float>();
    float rw = rect.at(2).get<float>(), rh = rect.at(3).get<float>();
    Sprite sprite;
    sprite.texture = _atlas;
    // Rects count y from the top, texture coordinates from the bottom. In a 256 x 256 atlas the
    // rect 64, 32, 32, 16 gives left 0.25, bottom 1 - 48/256 = 0.8125, right 0.375 and top 0.875.
    sprite.uv = Vec4(x / w, 1 - (y + rh) / h, (x + rw) / w, 1 - y / h);
    sprite.size = Vec2(rw, rh);
    _sprites.emplace(Name(name), sprite);
  }
}

const Sprite& PackAssets::GetSprite(const std::string& name) {
  if (!_atlasLoaded) LoadAtlas();
  auto found = _sprites.find(Name(name));
  if (found == _sprites.end()) {
    throw KeyNotFoundError("The pack has no sprite \"" + name +
                           "\" (only those that data names are packed).");
  }
  return found->second;
}

bool PackAssets::HasSprite(const std::string& name) {
  if (!_atlasLoaded) LoadAtlas();
  return _sprites.count(Name(name)) != 0;
}

const std::shared_ptr<Font>& PackAssets::GetFont(const std::string& name) {
  Name key(name);
  auto found = _fonts.find(key);
  if (found != _fonts.end()) return found->second;
  // Bytes throws before anything is stored, so an unknown name leaves no entry behind. References
  // to map elements stay valid when later fonts are added.
  return _fonts.emplace(key, Font::Load(Bytes(name, "font"), name)).first->second;
}

const std::shared_ptr<const AudioClip>& PackAssets::GetClip(const std::string& name) {
  Name key(name);
  auto found = _clips.find(key);
  if (found != _clips.end()) return found->second;
  return _clips.emplace(key, AudioClip::Load(name, Bytes(name, "audio clip"))).first->second;
}

const std::string& PackAssets::Credits() const { return _pack->Meta(AssetNames::CreditsMeta); }

template <>
const Sprite& AssetRef<Sprite>::Get() const {
  return PackAssets::Active().GetSprite(name.Str());
}

template <>
const Font& AssetRef<Font>::Get() const {
  return *PackAssets::Active().GetFont(name.Str());
}

template <>
const AudioClip& AssetRef<AudioClip>::Get() const {
  return *PackAssets::Active().GetClip(name.Str());
}

}  // namespace tamsel
