#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/name.h"
#include "platform/data/pack.h"
#include "platform/data/template.h"

namespace tamsel {

class Scene;

/// The loaded pack's templates and scenes. Each template is built into its inert tree the first
/// time it is asked for and kept; `Scene::Load(name)` builds the scene of that name from the pack.
/// There is one at a time, made after the scene and gone before it.
class Resources {
 public:
  explicit Resources(std::shared_ptr<const Pack> pack);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  static Resources& Active();
  static bool Exists();
  /// The template of that name from the active resources; throws when there is none.
  static const tamsel::Template& Template(const std::string& name);

  const tamsel::Template& Get(const std::string& name);
  bool Has(const std::string& name) const { return _pack->FindTemplate(name) != nullptr; }
  const Pack& GetPack() const { return *_pack; }

  /// Makes the scene's roots; what `Scene::Load` calls.
  void BuildScene(const std::string& name);

 private:
  const tamsel::Template& Built(const std::string& name, bool scene);

  std::shared_ptr<const Pack> _pack;
  Scene* _scene;
  std::unordered_map<Name, std::unique_ptr<tamsel::Template>> _templates;
  std::unordered_map<Name, std::unique_ptr<tamsel::Template>> _scenes;
};

}  // namespace tamsel
