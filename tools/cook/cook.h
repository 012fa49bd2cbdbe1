#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/asset.h"
#include "platform/data/pack.h"

namespace tamsel::cook {

/// One data file: the path that messages show ("data/templates/heroes/archer.yaml"), the name it
/// gives ("heroes/archer") and its text.
struct SourceFile {
  std::string path;
  std::string name;
  std::string text;
};

struct CookInput {
  std::vector<SourceFile> templates;
  std::vector<SourceFile> scenes;
  AssetCatalogue assets;  // every asset file found, by kind
  /// The files of the asset kinds that keep documents, with their kind.
  std::vector<std::pair<std::string, SourceFile>> documents;
};

struct CookResult {
  std::shared_ptr<Pack> pack;
  std::vector<std::string> errors;  // "file:line: what was wrong and what was expected"
  AssetCatalogue used;              // every asset name that data gave
};

/// Reads data/: templates/ and scenes/ (*.yaml, in path order) and the folder of each asset kind.
CookInput ReadDataFolder(const std::filesystem::path& data);

/// Parses, resolves and checks everything, the way the game will build it. A file whose top level
/// is `templates: {name: object, ...}` gives several templates, named "file/name".
CookResult Cook(const CookInput& input);

}  // namespace tamsel::cook
