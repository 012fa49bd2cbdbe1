#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assets/external_tool.h"

namespace tamsel::cook {

/// One clip of a sound recipe (data/sounds/NAME.yaml), which reads:
///
///   layers:                   # sox effect chains, each rendered from silence and then mixed
///     - synth 0.12 brownnoise lowpass 900 fade q 0.002 0.12 0.1
///     - synth 0.04 sine 160-60 gain -6
///   variants: ["", pitch -150, pitch 170]   # optional: sounds/NAME, sounds/NAME1, sounds/NAME2
///   peak: -3                  # optional: the level the clip is brought to, in dB of full scale
///
/// Every clip is mono, peak-normalised and encoded as Ogg Vorbis.
struct SoundClipRecipe {
  std::string name;    // "sounds/hit1"
  std::string source;  // "data/sounds/hit.yaml", for messages
  std::vector<std::string> layers;
  std::string variant;  // the effects that make this variant
  double peak = -3;
};

/// A piece of music written in ABC (data/music/NAME.abc), rendered through a General MIDI
/// soundfont, normalised to `peak` and encoded as stereo Ogg Vorbis.
struct MusicRecipe {
  std::string name;    // "music/title"
  std::string source;  // "data/music/title.abc"
  std::string abc;
  double peak = -3;
};

/// The clips of every recipe under `folder`, in path order. `shown` is the folder as messages
/// name it ("data/sounds"); faults go to `errors` as "file:line: what".
std::vector<SoundClipRecipe> ReadSoundRecipes(const std::filesystem::path& folder,
                                              const std::string& shown,
                                              std::vector<std::string>& errors);
std::vector<MusicRecipe> ReadMusicRecipes(const std::filesystem::path& folder,
                                          const std::string& shown);

/// The Ogg bytes, from the cache when the same recipe was rendered before.
std::vector<uint8_t> RenderSound(const SoundClipRecipe& recipe, RenderCache& cache);
std::vector<uint8_t> RenderMusic(const MusicRecipe& recipe, const std::filesystem::path& soundfont,
                                 RenderCache& cache);

/// The first General MIDI soundfont of the usual Debian packages that is installed; empty if none.
std::filesystem::path FindSoundfont();

}  // namespace tamsel::cook
