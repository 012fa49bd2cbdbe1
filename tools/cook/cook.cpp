/*
 * Turns a data folder into a checked pack in two steps. ReadDataFolder gathers file texts and
 * asset names; Cook then parses the YAML, has the Flattener resolve inheritance, and builds each
 * resulting tree in a scene to bring out its faults. Parsing, flattening and building write to one
 * shared error list, which is moved into the result in two stages without repeats. The pack comes
 * back even when there are errors, so a caller must look at the error list before using it.
 */
#include "cook.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "assets/cooked_assets.h"
#include "flatten.h"
#include "platform/data/template.h"
#include "platform/scene/scene.h"
#include "yaml_doc.h"

namespace tamsel::cook {
namespace fs = std::filesystem;
namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Every file below `folder` that has one of `extensions` (any, when empty), sorted by path so the
/// pack does not depend on the order the file system lists them in.
std::vector<fs::path> FilesIn(const fs::path& folder, const std::vector<std::string>& extensions) {
  std::vector<fs::path> found;
  // A data folder need not have a folder for each kind; a missing one simply gives no files.
  if (!fs::is_directory(folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // The extension keeps its dot and is compared exactly, so ".yaml" in the list does not match a
    // file ending in ".YAML".
    std::string extension = entry.path().extension().string();
    if (extensions.empty() ||
        std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string NameOf(const fs::path& file, const fs::path& folder) {
  fs::path relative = fs::relative(file, folder);
  // Only the last extension goes: "heroes/archer.old.yaml" gives "heroes/archer.old". Forward
  // slashes keep the names the same on every platform.
  relative.replace_extension();
  return relative.generic_string();
}

std::vector<SourceFile> Sources(const fs::path& data, const char* folder) {
  std::vector<SourceFile> sources;
  for (const fs::path& file : FilesIn(data / folder, {".yaml", ".yml"})) {
    sources.push_back({fs::relative(file, data.parent_path()).generic_string(),
                       NameOf(file, data / folder), ReadFile(file)});
  }
  return sources;
}

// Moves the new messages over in the order they came and drops repeats, both within `errors` and
// against `out`. A faulty line in a base template would otherwise show up again for each template
// that extends it. The list is emptied, not replaced, because the flattener and the checks hold
// references to it.
void AddUnique(std::vector<std::string>& errors, std::vector<std::string>& out) {
  std::unordered_set<std::string> seen(out.begin(), out.end());
  for (std::string& error : errors) {
    if (seen.insert(error).second) out.push_back(std::move(error));
  }
  errors.clear();
}

}  // namespace

CookInput ReadDataFolder(const fs::path& data) {
  CookInput input;
  input.templates = Sources(data, "templates");
  input.scenes = Sources(data, "scenes");
  for (const AssetKind& kind : AssetKinds::All()) {
    // Template names are added in Cook, since one file can give several. The kinds that
    // CookedAssets lists are left to its ListInto, which has to run on this input before Cook
    // does.
    if (kind.name == Template::AssetKindName || CookedAssets::Lists(kind.name)) continue;
    for (const fs::path& file : FilesIn(data / kind.folder, kind.extensions)) {
      input.assets.Add(kind.name, NameOf(file, data / kind.folder));
      // Other kinds give the catalogue a name only; their content is not read here.
      if (!kind.documentType.empty()) {
        input.documents.push_back({kind.name,
                                   {fs::relative(file, data.parent_path()).generic_string(),
                                    NameOf(file, data / kind.folder), ReadFile(file)}});
      }
    }
  }
  return input;
}

CookResult Cook(const CookInput& input) {
  CookResult result;
  result.pack = std::make_shared<Pack>();
  Pack& pack = *result.pack;
  std::vector<std::string> errors;
  const TypeRegistry& types = TypeRegistry::Instance();

  // Parse: each file gives one template, or several under `templates:`.
  std::vector<Doc> templateFiles, sceneFiles;
  templateFiles.reserve(input.templates.size());
  sceneFiles.reserve(input.scenes.size());
  OrderedMap<std::string, const Doc*> sources;
  for (const SourceFile& file : input.templates) {
    int id = pack.Files().Add(file.path);
    templateFiles.push_back(ReadYaml(file.text, id, pack.Files(), errors));
  }
  // Names are taken in a second loop because `sources` keeps pointers into templateFiles. That
  // vector must not grow or change from here until flattening is over.
  for (size_t i = 0; i < input.templates.size(); ++i) {
    const Doc& doc = templateFiles[i];
    const std::string& name = input.templates[i].name;
    // `templates` counts as a list of templates only when it is the file's sole key. With any
    // other key beside it, the whole file is taken as one object.
    const Doc* several = doc.IsMapping() && doc.Size() == 1 ? doc.Find("templates") : nullptr;
    if (several && several->IsMapping()) {
      for (size_t j = 0; j < several->Size(); ++j) {
        sources.Set(name + "/" + several->keys[j], &several->items[j]);
      }
    } else if (!doc.IsNull()) {
      // A null document, from an empty file or a syntax error already reported, gives no template.
      sources.Set(name, &doc);
    }
  }
  for (const SourceFile& file : input.scenes) {
    int id = pack.Files().Add(file.path);
    sceneFiles.push_back(ReadYaml(file.text, id, pack.Files(), errors));
  }

  // Resolve extends and nested templates.
  Flattener flattener(sources, types, pack.Files(), errors);
  pack.Assets() = input.assets;
  // Every template name is in the catalogue before the first check, so templates may refer to each
  // other in any order.
  for (const auto& [name, doc] : sources) pack.Assets().Add(Template::AssetKindName, name);
  for (const auto& [name, doc] : sources) pack.AddTemplate(name, flattener.Template(name, *doc));
  for (size_t i = 0; i < input.scenes.size(); ++i) {
    if (sceneFiles[i].IsNull()) continue;
    pack.AddScene(input.scenes[i].name, flattener.Scene(sceneFiles[i]));
  }
  AddUnique(errors, result.errors);

  // Check: build every tree as the game would, into a scene of our own unless one is running.
  std::optional<Scene> own;
  Scene& scene = Scene::Exists() ? Scene::Active() : own.emplace();
  auto check = [&](const std::string& name, const Doc& doc, bool isScene) {
    ReadContext context(types, pack.Files(), &pack.Assets());
    context.errors = &errors;
    context.used = &result.used;
    // An exception ends the check of this tree alone, and the others still get theirs.
    try {
      Template::Build(name, doc, context, scene, isScene);
    } catch (const std::exception& error) {
      errors.push_back(error.what());
    }
  };
  for (const auto& [name, doc] : pack.Templates()) check(name, doc, false);
  for (const auto& [name, doc] : pack.Scenes()) check(name, doc, true);
  // A running scene outlives this call, so its pending destructions are carried out now; a scene
  // of our own ends with the function.
  if (!own) scene.FlushDestruction();

  // Asset documents: each file read as its kind's plain object, and kept as written.
  for (const auto& [kind, file] : input.documents) {
    const AssetKind* known = AssetKinds::Find(kind);
    const TypeInfo* type = known ? types.Find(known->documentType) : nullptr;
    // Parsed before the type is tested, so syntax errors are reported even for a kind without a
    // described type.
    Doc doc = ReadYaml(file.text, pack.Files().Add(file.path), pack.Files(), errors);
    if (!type) {
      errors.push_back(file.path + ": the " + kind + " kind names no described type");
      continue;
    }
    ReadContext context(types, pack.Files(), &pack.Assets());
    context.errors = &errors;
    context.used = &result.used;  // a document's icons are packed like a template's
    context.Guard([&] { context.ReadObject(doc, type); });
    pack.AddDocument(kind, file.name, std::move(doc));
  }
  AddUnique(errors, result.errors);
  return result;
}

}  // namespace tamsel::cook
