#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assets/external_tool.h"
#include "platform/data/asset.h"
#include "platform/data/pack.h"

namespace tamsel::cook {

struct AssetOptions {
  std::filesystem::path data;     // the data folder
  std::filesystem::path iconSet;  // the icon set's icons.json; empty: only our own icons
  std::filesystem::path fonts = "/usr/share/fonts";
  std::filesystem::path soundfont;  // empty: the first installed one
  std::filesystem::path cache;      // where rendered pictures and sounds are kept between cooks
  int iconSize = 128;
};

/// What one cook of the assets did, for the build's log.
struct AssetFigures {
  int icons = 0, fonts = 0, sounds = 0, music = 0;
  int rendered = 0;  // files made rather than found in the cache
  size_t bytes = 0;
};

/// The assets that are made at cook time rather than listed from files: icons (from the icon set
/// and data/icons/), fonts (from the installed font packages), sounds (recipes under data/sounds/)
/// and music (ABC under data/music/). First their names go into the catalogue, so that data is
/// checked against them; then, once the data has been read, they are rendered into the pack:
/// of the icons only those that data names, of the rest everything, since code names them.
class CookedAssets {
 public:
  explicit CookedAssets(AssetOptions options);

  /// The asset kinds whose names come from here rather than from a folder's files.
  static bool Lists(const std::string& kind);

  void ListInto(AssetCatalogue& catalogue, std::vector<std::string>& errors);
  /// `used` holds the names that data gave; the pack's catalogue of icons becomes those.
  AssetFigures CookInto(Pack& pack, const AssetCatalogue& used, std::vector<std::string>& errors);

 private:
  AssetOptions _options;
};

}  // namespace tamsel::cook
