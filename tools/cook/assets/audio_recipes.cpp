/*
 * Turns the sound and music sources of the data folder into recipes, and recipes into Ogg bytes.
 * The readers only parse: they walk a folder in sorted order and name each recipe after its path.
 * The renderers work from one recipe: they join its settings into a text, hash that into a key and
 * hand the cache a callback, which runs the command line tools only when no file of that key
 * exists. Faults in a sound recipe are collected as messages, whereas a tool that fails throws out
 * of the renderer.
 */
#include "assets/audio_recipes.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <sstream>

namespace tamsel::cook {
namespace fs = std::filesystem;
namespace {

// Directory iteration has no set order, so the sort is what keeps clips and messages in the same
// order from run to run. A folder that does not exist counts as empty.
std::vector<fs::path> FilesWith(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Gives the path below `folder` with forward slashes and without its last extension:
// data/sounds/ui/click.yaml in data/sounds becomes "ui/click".
std::string NameIn(const fs::path& file, const fs::path& folder) {
  fs::path relative = fs::relative(file, folder);
  relative.replace_extension();
  return relative.generic_string();
}

// Splits at white space and knows no quotes, so one argument in a recipe cannot hold a space. An
// empty text gives no words, which is how a plain variant adds no effects.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// Stream formatting keeps the number short, "-3" where std::to_string would give "-3.000000". The
// text goes into the cache keys as well as the sox arguments, so another format would render clips
// again.
std::string Db(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

// A file gives all its clips or none: every value is converted before the first clip is pushed, so
// an exception part way leaves `clips` as it was. An unknown key is reported, but the file's clips
// are still read.
std::vector<SoundClipRecipe> ReadSoundRecipes(const fs::path& folder, const std::string& shown,
                                              std::vector<std::string>& errors) {
  std::vector<SoundClipRecipe> clips;
  for (const fs::path& file : FilesWith(folder, ".yaml")) {
    std::string source = shown + "/" + fs::relative(file, folder).generic_string();
    std::string name = "sounds/" + NameIn(file, folder);
    // yaml-cpp counts lines from zero, editors from one.
    auto fail = [&](const YAML::Node& at, const std::string& what) {
      errors.push_back(source + ":" + std::to_string(at.Mark().line + 1) + ": " + what);
    };
    try {
      YAML::Node recipe = YAML::LoadFile(file.string());
      if (!recipe.IsMap()) {
        fail(recipe, "a sound recipe is a mapping with layers, variants and peak");
        continue;
      }
      for (const auto& entry : recipe) {
        std::string key = entry.first.as<std::string>();
        if (key != "layers" && key != "variants" && key != "peak") {
          fail(entry.first,
               "a sound recipe has no \"" + key + "\" (its keys: layers, variants, peak)");
        }
      }
      YAML::Node layers = recipe["layers"];
      if (!layers || !layers.IsSequence() || layers.size() == 0) {
        fail(layers ? layers : recipe, "expected layers: a list of sox effect chains");
        continue;
      }
      SoundClipRecipe base;
      base.source = source;
      for (const YAML::Node& layer : layers) base.layers.push_back(layer.as<std::string>());
      if (YAML::Node peak = recipe["peak"]) base.peak = peak.as<double>();
      // Without a list of variants there is one clip, with no effects of its own.
      std::vector<std::string> variants{""};
      if (YAML::Node list = recipe["variants"]) {
        if (!list.IsSequence() || list.size() == 0) {
          fail(list, "expected variants: a list of sox effects, one a variant");
          continue;
        }
        variants.clear();
        for (const YAML::Node& variant : list) variants.push_back(variant.as<std::string>(""));
      }
      for (size_t i = 0; i < variants.size(); ++i) {
        SoundClipRecipe clip = base;
        // The number is the variant's place in the list, so inserting one renames those after it.
        clip.name = name + (i == 0 ? "" : std::to_string(i));
        clip.variant = variants[i];
        clips.push_back(std::move(clip));
      }
    } catch (const YAML::Exception& error) {
      errors.push_back(source + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
  }
  return clips;
}

std::vector<MusicRecipe> ReadMusicRecipes(const fs::path& folder, const std::string& shown) {
  std::vector<MusicRecipe> pieces;
  for (const fs::path& file : FilesWith(folder, ".abc")) {
    pieces.push_back({"music/" + NameIn(file, folder),
                      shown + "/" + fs::relative(file, folder).generic_string(), ReadText(file)});
  }
  return pieces;
}

std::vector<uint8_t> RenderSound(const SoundClipRecipe& recipe, RenderCache& cache) {
  // The key covers only what is in this text. Name and source are left out, so a renamed recipe
  // still finds its file. The sox arguments below are left out too: after changing them, change
  // the leading "sound 3" as well, or the old files stay in use.
  std::string description = "sound 3\n" + Db(recipe.peak) + "\n" + recipe.variant;
  for (const std::string& layer : recipe.layers) description += "\n" + layer;
  std::string key = ContentKey(description);
  return cache.Get(key, ".ogg", [&](const fs::path& out) {
    fs::path scratch = cache.Scratch(key);
    std::vector<std::string> mixed;
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
      fs::path layer = scratch / ("layer" + std::to_string(i) + ".wav");
      // -n stands for an input without a file, and the options between it and the path describe
      // the layer to be written: 44100 Hz, one channel, 16 bits.
      std::vector<std::string> command{"sox", "-R", "-n", "-r", "44100",
                                       "-c",  "1",  "-b", "16", layer.string()};
      Append(command, Words(recipe.layers[i]));
      RunTool(command);
      mixed.push_back(layer.string());
    }
    // -R: the same noise every time, so a recipe always sounds the same.
    std::vector<std::string> command{"sox", "-R"};
    // sox refuses to mix fewer than two inputs, so a single layer goes in as a plain one.
    if (mixed.size() > 1) command.push_back("-m");
    Append(command, mixed);
    // sox applies options to the file name that follows them, so -C is about the output, and
    // effects may only come after that name.
    Append(command, {"-C", "4", out.string()});
    // The level last, after any change of speed has been resampled back to the clip's rate.
    Append(command, Words(recipe.variant));
    // With a peak of -3 this ends in `gain -n -3`, which scales the loudest sample to about 0.71
    // of full scale.
    Append(command, {"rate", "44100", "gain", "-n", Db(recipe.peak)});
    RunTool(command);
  });
}

// Goes from ABC to MIDI to WAV to Ogg, each step reading the file that the one before wrote. In
// the last, `silence` trims from the start only, hence the `reverse` on either side of it.
std::vector<uint8_t> RenderMusic(const MusicRecipe& recipe, const fs::path& soundfont,
                                 RenderCache& cache) {
  // The soundfont counts by its file name alone, so the same font in another folder finds the same
  // cached piece.
  std::string key = ContentKey("music 2\n" + soundfont.filename().string() + "\n" +
                               Db(recipe.peak) + "\n" + recipe.abc);
  return cache.Get(key, ".ogg", [&](const fs::path& out) {
    fs::path scratch = cache.Scratch(key);
    fs::path abc = scratch / "piece.abc", midi = scratch / "piece.mid", wav = scratch / "piece.wav";
    WriteBytes(abc, std::vector<uint8_t>(recipe.abc.begin(), recipe.abc.end()));
    RunTool({"abc2midi", abc.string(), "-o", midi.string()});
    // -n and -i turn off live MIDI input and the interactive shell, so the program ends once -F
    // has written the piece to its file.
    RunTool({"fluidsynth", "-n", "-i", "-q", "-r", "44100", "-g", "1.0", "-F", wav.string(),
             soundfont.string(), midi.string()});
    // The synthesiser's output is far below full scale and rings on in silence: trim the tail,
    // then bring the peak up. Music is most of the pack, so it is stored at a modest quality at
    // 32 kHz, which keeps the browser's download small and loses little under the effects.
    RunTool({"sox", wav.string(), "-C", "1", out.string(), "reverse", "silence", "1", "0.05",
             "-60d", "reverse", "rate", "32000", "gain", "-n", Db(recipe.peak)});
  });
}

fs::path FindSoundfont() {
  for (const char* candidate :
       {"/usr/share/sounds/sf3/FluidR3Mono_GM.sf3", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3"}) {
    if (fs::exists(candidate)) return candidate;
  }
  return {};
}

}  // namespace tamsel::cook
