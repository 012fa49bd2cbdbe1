#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assets/external_tool.h"
#include "platform/data/ordered.h"

namespace tamsel::cook {

/// Where the icons that data may name come from: the installed icon set (one JSON file of SVG
/// bodies) and our own SVG files under data/icons/, which win over the set's of the same name.
class IconSources {
 public:
  /// Reads the set when the file exists; `ownFolder` may be missing too.
  IconSources(const std::filesystem::path& setFile, const std::filesystem::path& ownFolder);

  /// Every name that can be packed, as data writes it ("icons/crossed-swords").
  std::vector<std::string> Names() const;
  bool HasSet() const { return _hasSet; }
  /// The credit line the set's licence asks for.
  const std::string& Credit() const { return _credit; }
  /// A complete SVG document for the icon, or throws when there is none of that name.
  std::string Svg(const std::string& name) const;

 private:
  struct SetIcon {
    std::string body;
    int left = 0, top = 0, width = 0, height = 0;
  };
  OrderedMap<std::string, SetIcon> _set;
  OrderedMap<std::string, std::filesystem::path> _own;
  std::string _credit;
  bool _hasSet = false;
};

/// One icon's place in the atlas, in pixels from its top left corner.
struct AtlasRect {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
};

struct IconAtlas {
  int width = 0, height = 0;
  std::vector<uint8_t> png;  // white, with each icon's shape in its alpha
  std::vector<AtlasRect> rects;
};

/// Renders each named icon `size` pixels high, white on transparent so that the interface can tint
/// it, and packs them into one atlas with a margin around each so that filtering does not bleed.
IconAtlas BuildIconAtlas(const IconSources& sources, const std::vector<std::string>& names,
                         int size, RenderCache& cache);

}  // namespace tamsel::cook
