/*
 * Reads the sprite and font fields of widgets from data, resolving names through the active
 * PackAssets when there is one. Null nodes give an empty value.
 */
#include "platform/assets/pack_assets.h"
#include "platform/data/doc.h"
#include "platform/ui/asset_values.h"

namespace tamsel {

void Value<Sprite>::Read(Sprite& out, const Doc& node, ReadContext& c) {
  out = Sprite{};
  if (node.IsNull()) return;
  const Doc* name = &node;
  const Doc* border = nullptr;
  if (node.IsMapping()) {
    for (size_t i = 0; i < node.Size(); ++i) {
      const std::string& key = node.keys[i];
      if (key != "name" && key != "border")
        c.Fail(node.items[i], "a sprite has no \"" + key + "\" (only name and border)");
    }
    name = node.Find("name");
    border = node.Find("border");
    // The name is dereferenced below, so this relies on Fail not returning.
    if (!name) c.Fail(node, "a sprite needs its name");
  }
  const std::string& text = data::ReadText(*name, c);
  // Built-in sprites need neither the asset check nor a pack.
  if (const Sprite* builtIn = BuiltInSprite(text)) {
    out = *builtIn;
  } else {
    data::CheckAsset(*name, c, Sprite::AssetKindName);
    if (PackAssets::Exists()) out = PackAssets::Active().GetSprite(text);
  }
  // Goes last, because assigning the sprite above replaces its border too. The four numbers land
  // in consecutive floats from border.x.
  if (border) data::ReadNumbers(*border, c, &out.border.x, 4);
}

void Value<std::shared_ptr<Font>>::Read(std::shared_ptr<Font>& out, const Doc& node,
                                        ReadContext& c) {
  out = nullptr;
  if (node.IsNull()) return;
  data::CheckAsset(node, c, Font::AssetKindName);
  if (PackAssets::Exists()) out = PackAssets::Active().GetFont(node.text);
}

}  // namespace tamsel
