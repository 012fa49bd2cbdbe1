/*
 * Names and then cooks the assets that are made at build time: icons, fonts, sounds and music. The
 * work has two passes: ListInto puts the available names into a catalogue, and CookInto takes the
 * icon names that data used, renders or reads the files and adds their bytes to the pack. Both
 * passes read the recipes from disk, so their names agree only while the files stay unchanged in
 * between. A failure while cooking an asset becomes a message and the rest still cook, but one
 * failing icon costs the whole atlas.
 */
#include "assets/cooked_assets.h"

#include <nlohmann/json.hpp>

#include <future>
#include <stdexcept>
#include <vector>

#include "assets/audio_recipes.h"
#include "assets/icon_atlas.h"
#include "platform/assets/asset_names.h"

namespace tamsel::cook {
namespace fs = std::filesystem;
namespace {

// `name` goes into the catalogue and the pack; `file` is compared with whole file names under the
// fonts folder.
struct FontFile {
  const char* name;
  const char* file;
};

// Cabin for text, Vollkorn for headings, from the installed font packages.
const FontFile Fonts[] = {
    {"fonts/cabin", "Cabin-Regular.otf"},         {"fonts/cabin-bold", "Cabin-Bold.otf"},
    {"fonts/cabin-italic", "Cabin-Italic.otf"},   {"fonts/vollkorn", "Vollkorn-Regular.ttf"},
    {"fonts/vollkorn-bold", "Vollkorn-Bold.ttf"},
};

// Searches subfolders too and returns the first match in iteration order, which is unspecified. A
// missing folder or file gives an empty path.
fs::path FindFile(const fs::path& folder, const std::string& name) {
  if (!fs::is_directory(folder)) return {};
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() == name) return entry.path();
  }
  return {};
}

IconSources Icons(const AssetOptions& options) {
  return IconSources(options.iconSet, options.data / "icons");
}

}  // namespace

CookedAssets::CookedAssets(AssetOptions options) : _options(std::move(options)) {}

bool CookedAssets::Lists(const std::string& kind) {
  return kind == AssetNames::SpriteKind || kind == AssetNames::FontKind ||
         kind == AssetNames::AudioKind;
}

void CookedAssets::ListInto(AssetCatalogue& catalogue, std::vector<std::string>& errors) {
  IconSources icons = Icons(_options);
  // An empty path means that no set is wanted, which is no fault. When the set is missing, our own
  // icons are still listed.
  if (!_options.iconSet.empty() && !icons.HasSet()) {
    errors.push_back(_options.iconSet.generic_string() +
                     ": the icon set is not installed; run tools/setup");
  }
  for (const std::string& name : icons.Names()) catalogue.Add(AssetNames::SpriteKind, name);
  for (const FontFile& font : Fonts) catalogue.Add(AssetNames::FontKind, font.name);
  std::vector<std::string> ignored;  // reported when cooking
  // A recipe too broken to read gives no clip, so its name is absent from the catalogue as well.
  for (const SoundClipRecipe& clip :
       ReadSoundRecipes(_options.data / "sounds", "data/sounds", ignored)) {
    catalogue.Add(AssetNames::AudioKind, clip.name);
  }
  for (const MusicRecipe& piece : ReadMusicRecipes(_options.data / "music", "data/music")) {
    catalogue.Add(AssetNames::AudioKind, piece.name);
  }
}

AssetFigures CookedAssets::CookInto(Pack& pack, const AssetCatalogue& used,
                                    std::vector<std::string>& errors) {
  AssetFigures figures;
  RenderCache cache(_options.cache);
  auto add = [&](const std::string& name, std::vector<uint8_t> bytes) {
    // The size has to be taken before the move below empties `bytes`.
    figures.bytes += bytes.size();
    pack.AddBytes(name, std::move(bytes));
  };
  // Turns an exception into one message and lets the cook go on. The bodies raise their counters
  // after `add`, so a failed asset is not counted.
  auto guarded = [&](const std::string& where, auto&& body) {
    try {
      body();
    } catch (const std::exception& error) {
      errors.push_back(where + ": " + error.what());
    }
  };

  // Icons: only those that data names, in the order it first names them.
  std::vector<std::string> icons;
  // Null when data named no icon; the list then stays empty and the atlas has nothing in it.
  if (const OrderedSet* names = used.Names(AssetNames::SpriteKind)) icons = names->Items();
  // A separate object, because the loop is still reading the pack's own catalogue. The other kinds
  // are copied over in their order and the used icons follow.
  AssetCatalogue trimmed;
  for (const auto& [kind, names] : pack.Assets().All()) {
    if (kind == AssetNames::SpriteKind) continue;
    for (const std::string& name : names.Items()) trimmed.Add(kind, name);
  }
  for (const std::string& name : icons) trimmed.Add(AssetNames::SpriteKind, name);
  pack.Assets() = trimmed;
  guarded("data/icons", [&] {
    // Throws for a name without an icon, before either `add`, so an unknown name leaves both the
    // picture and its rectangles out of the pack.
    IconAtlas atlas = BuildIconAtlas(Icons(_options), icons, _options.iconSize, cache);
    nlohmann::ordered_json rects = nlohmann::ordered_json::object();
    for (const AtlasRect& rect : atlas.rects) {
      // Written as an array, such as "icons/sword": [2, 2, 128, 128]. The ordered object keeps the
      // entries in the order of `icons`.
      rects[rect.name] = {rect.x, rect.y, rect.width, rect.height};
    }
    std::string text = rects.dump();
    add(AssetNames::SpriteAtlas, std::move(atlas.png));
    add(AssetNames::SpriteRects, std::vector<uint8_t>(text.begin(), text.end()));
    figures.icons = static_cast<int>(atlas.rects.size());
  });

  for (const FontFile& font : Fonts) {
    guarded(font.name, [&] {
      fs::path file = FindFile(_options.fonts, font.file);
      if (file.empty()) {
        throw std::runtime_error(std::string("no ") + font.file + " under " +
                                 _options.fonts.string() + "; run tools/setup");
      }
      add(font.name, ReadBytes(file));
      ++figures.fonts;
    });
  }

  // Read a second time, now with the faults kept.
  for (const SoundClipRecipe& clip :
       ReadSoundRecipes(_options.data / "sounds", "data/sounds", errors)) {
    guarded(clip.source, [&] {
      add(clip.name, RenderSound(clip, cache));
      ++figures.sounds;
    });
  }

  std::vector<MusicRecipe> pieces = ReadMusicRecipes(_options.data / "music", "data/music");
  fs::path soundfont = _options.soundfont.empty() ? FindSoundfont() : _options.soundfont;
  // A missing soundfont matters only when there is music to render.
  if (!pieces.empty() && soundfont.empty()) {
    errors.push_back("data/music: no General MIDI soundfont is installed; run tools/setup");
  } else {
    // A piece takes seconds to synthesise: render them side by side, then add them in order.
    std::vector<std::future<std::vector<uint8_t>>> rendering;
    for (const MusicRecipe& piece : pieces) {
      // The threads hold references, so `pieces`, `soundfont` and `cache` have to outlive them.
      // All three are declared before `rendering`, whose futures wait for their threads when
      // destroyed, so this holds even when an exception leaves the function.
      rendering.push_back(std::async(std::launch::async, [&piece, &soundfont, &cache] {
        return RenderMusic(piece, soundfont, cache);
      }));
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
      guarded(pieces[i].source, [&] {
        // get() waits for the piece and rethrows here whatever its thread threw, which is how
        // `guarded` comes to see it. Pack, figures and errors are touched by this thread alone and
        // need no lock.
        add(pieces[i].name, rendering[i].get());
        ++figures.music;
      });
    }
  }

  fs::path credits = _options.data / "CREDITS";
  if (fs::is_regular_file(credits)) {
    std::vector<uint8_t> text = ReadBytes(credits);
    pack.SetMeta(AssetNames::CreditsMeta, std::string(text.begin(), text.end()));
  }
  // Read last, when the renders have finished and the count no longer moves.
  figures.rendered = cache.Rendered();
  return figures;
}

}  // namespace tamsel::cook
