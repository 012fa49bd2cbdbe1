/*
 * Keeps every built model in one shared cache by name. A lookup first drops pack models if the
 * active pack has changed, then answers from the cache, and only on a miss reads the document from
 * the pack and builds it. Models added in code go into the same cache, so their names are found
 * before the pack is searched.
 */
#include "platform/model/model_asset.h"

#include <unordered_map>

#include "platform/core/error.h"
#include "platform/data/resources.h"
#include "platform/data/type.h"
#include "platform/model/model_data.h"

namespace tamsel {
namespace {

struct Cache {
  std::unordered_map<Name, Model> models;
  const Pack* pack = nullptr;  // the pack the models were read from
  // Counts builds, not entries: replacing a name counts again, and dropping stale models takes
  // nothing off.
  int built = 0;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::shared_ptr<ModelDescription> ReadFromPack(const Pack& pack, Name name) {
  const Doc* doc = pack.FindDocument(ModelDescription::AssetKindName, name.Str());
  if (!doc) throw ArgumentError("there is no model \"" + name.Str() + "\" in data/models");
  ReadContext context(TypeRegistry::Instance(), pack.Files(), &pack.Assets());
  // The cast gives null when the object read is of another type, which the next check turns into
  // an error.
  auto description = std::dynamic_pointer_cast<ModelDescription>(
      context.ReadObject(*doc, TypeRegistry::Instance().Of<ModelDescription>()));
  if (!description) throw ArgumentError("model \"" + name.Str() + "\" is not a model");
  return description;
}

}  // namespace

void ModelPart::DescribeRecord(RecordFields<ModelPart>& fields) {
  fields.Field("shape", &ModelPart::shape)
      .Field("size", &ModelPart::size)
      .Field("position", &ModelPart::position)
      .Field("rotation", &ModelPart::rotation)
      .Field("color", &ModelPart::color)
      .Field("bone", &ModelPart::bone)
      .Field("segments", &ModelPart::segments)
      .Field("profile", &ModelPart::profile);
}

void ModelBone::DescribeRecord(RecordFields<ModelBone>& fields) {
  fields.Field("name", &ModelBone::name)
      .Field("parent", &ModelBone::parent)
      .Field("position", &ModelBone::position)
      .Field("rotation", &ModelBone::rotation);
}

void ModelDescription::Describe(Type<ModelDescription>& type) {
  type.Name("Model")
      .Field("bones", &ModelDescription::bones)
      .Field("parts", &ModelDescription::parts)
      .Field("clips", &ModelDescription::clips);
}

// Reaches the description through the built model, so following a reference also builds the mesh
// on first use.
template <>
const ModelDescription& AssetRef<ModelDescription>::Get() const {
  return *ModelAssets::Get(name).description;
}

const Model& ModelAssets::Get(Name name) {
  Cache& cache = TheCache();
  // Without resources the pack is null: cached models are still served and nothing is dropped as
  // stale.
  const Pack* pack = Resources::Exists() ? &Resources::Active().GetPack() : nullptr;
  if (pack && pack != cache.pack) {
    // Models read from another pack are stale; those added in code stay.
    for (auto it = cache.models.begin(); it != cache.models.end();) {
      // `erase` returns the next iterator, which is why the loop header has no step.
      it = it->second.fromPack ? cache.models.erase(it) : std::next(it);
    }
    cache.pack = pack;
  }
  auto found = cache.models.find(name);
  if (found != cache.models.end()) return found->second;
  if (!pack) throw InvalidOperationError("model \"" + name.Str() + "\": no data pack is loaded");
  std::shared_ptr<ModelDescription> description = ReadFromPack(*pack, name);
  Model model;
  try {
    model = ModelBuilder::Build(*description);
  } catch (const ArgumentError& error) {
    // The builder's errors name only the part or bone, so the model's name is put in front here.
    throw ArgumentError("model \"" + name.Str() + "\": " + error.what());
  }
  model.fromPack = true;
  // Reached only after a successful build, so a model that fails is neither counted nor cached.
  ++cache.built;
  return cache.models[name] = std::move(model);
}

const Model& ModelAssets::Add(Name name, const ModelDescription& description) {
  Cache& cache = TheCache();
  ++cache.built;
  return cache.models[name] = ModelBuilder::Build(description);
}

// Drops models added in code too, and ends every reference that `Get` or `Add` returned.
void ModelAssets::Clear() {
  Cache& cache = TheCache();
  cache.models.clear();
  cache.pack = nullptr;
  cache.built = 0;
}

int ModelAssets::BuiltCount() { return TheCache().built; }

}  // namespace tamsel
