/*
 * Builds the pack's templates and scenes when first asked for and keeps them. Get and BuildScene
 * both go through Built, with a cache for each kind, and BuildScene then copies the result into
 * the scene. The constructor makes the instance reachable through Active and hooks it into the
 * scene; the destructor undoes both.
 */
#include "platform/data/resources.h"

#include "platform/core/error.h"
#include "platform/scene/scene.h"

namespace tamsel {
namespace {
Resources* g_resources = nullptr;
}

Resources::Resources(std::shared_ptr<const Pack> pack)
    : _pack(std::move(pack)), _scene(&Scene::Active()) {
  g_resources = this;
  _scene->SetBuilder([this](Scene&, const std::string& name) { BuildScene(name); });
}

Resources::~Resources() {
  // _scene may point to a scene that is gone, so it is compared before it is used.
  bool sceneAlive = Scene::Exists() && &Scene::Active() == _scene;
  if (sceneAlive) _scene->SetBuilder(nullptr);
  _templates.clear();
  _scenes.clear();
  // Another instance may have taken this place since.
  if (g_resources == this) g_resources = nullptr;
}

Resources& Resources::Active() {
  if (!g_resources) throw InvalidOperationError("No data pack is loaded.");
  return *g_resources;
}

bool Resources::Exists() { return g_resources != nullptr; }

const Template& Resources::Template(const std::string& name) { return Active().Get(name); }

const Template& Resources::Get(const std::string& name) { return Built(name, false); }

void Resources::BuildScene(const std::string& name) { Built(name, true).Copy(nullptr); }

const Template& Resources::Built(const std::string& name, bool scene) {
  auto& cache = scene ? _scenes : _templates;
  Name key(name);
  auto found = cache.find(key);
  if (found != cache.end()) return *found->second;
  const Doc* doc = scene ? _pack->FindScene(name) : _pack->FindTemplate(name);
  if (!doc) {
    throw InvalidOperationError(std::string("The pack has no ") + (scene ? "scene" : "template") +
                                " \"" + name + "\".");
  }
  ReadContext context(TypeRegistry::Instance(), _pack->Files(), &_pack->Assets());
  auto built = tamsel::Template::Build(name, *doc, context, *_scene, scene);
  // Stored once the build has succeeded, so a failed name is tried again next time. The map holds
  // pointers, so returned references survive its growth.
  return *cache.emplace(key, std::move(built)).first->second;
}

template <>
const Template& AssetRef<Template>::Get() const {
  return Resources::Template(name.Str());
}

}  // namespace tamsel
