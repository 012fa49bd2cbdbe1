// cook DATA PACK [--cache FOLDER] [--icons ICONS_JSON]: reads the data folder, checks every
// template, scene and asset name, renders the icons, sounds and music that it names and writes the
// pack both editions load. Any fault is printed as "file:line: ..." and no pack is written.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "assets/cooked_assets.h"
#include "cook.h"
#include "registered_types.h"

namespace fs = std::filesystem;

// Returns 2 for a bad command line, 1 when errors were found or the pack could not be written, and
// 0 once the pack is in place.
int main(int argc, char** argv) {
  auto usage = [] {
    std::fprintf(stderr, "usage: cook DATA_FOLDER PACK_FILE [--cache FOLDER] [--icons FILE]\n");
    return 2;
  };
  if (argc < 3) return usage();
  auto started = std::chrono::steady_clock::now();
  fs::path data = argv[1], packPath = argv[2];
  tamsel::cook::AssetOptions options;
  options.data = data;
  options.iconSet = data.parent_path() / "node_modules/@iconify-json/game-icons/icons.json";
  // The cache sits beside the pack by default: "out/game.pack" gives "out/cook-cache" under the
  // current folder.
  options.cache = fs::absolute(packPath).parent_path() / "cook-cache";
  for (int i = 3; i < argc; ++i) {
    std::string flag = argv[i];
    // Each flag takes a value, so one that comes last is a usage error.
    if (i + 1 >= argc) return usage();
    if (flag == "--cache") {
      options.cache = argv[++i];
    } else if (flag == "--icons") {
      options.iconSet = argv[++i];
    } else {
      return usage();
    }
  }

  // Comes before Cook, which looks up every tag in the type registry.
  tamsel::cook::RegisterAllTypes();
  tamsel::cook::CookedAssets assets(options);
  tamsel::cook::CookInput input = tamsel::cook::ReadDataFolder(data);
  std::vector<std::string> errors;
  // Adds the names that ReadDataFolder leaves out, so it must run before Cook checks references
  // against the catalogue.
  assets.ListInto(input.assets, errors);
  tamsel::cook::CookResult result = tamsel::cook::Cook(input);
  errors.insert(errors.end(), result.errors.begin(), result.errors.end());
  tamsel::cook::AssetFigures figures;
  // Rendering starts only when the data has no errors, and covers what the data used. It can add
  // errors itself, hence the second test below.
  if (errors.empty()) figures = assets.CookInto(*result.pack, result.used, errors);
  for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
  if (!errors.empty()) {
    std::fprintf(stderr, "cook: %zu errors; no pack written\n", errors.size());
    return 1;
  }
  std::vector<uint8_t> bytes = result.pack->ToBytes();
  // The bytes go to "game.pack.partial" beside "game.pack", and an older pack stays in place until
  // the rename. The inner block closes the stream first.
  fs::path partial = packPath;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cook: cannot write %s\n", partial.string().c_str());
      return 1;
    }
  }
  fs::rename(partial, packPath);
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "cook: %zu KiB; %d icons, %d fonts, %d sounds, %d pieces of music (%d rendered) "
      "in %.1f s\n",
      bytes.size() / 1024, figures.icons, figures.fonts, figures.sounds, figures.music,
      figures.rendered, seconds);
  return 0;
}
