#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/error.h"
#include "platform/core/name.h"
#include "platform/data/read_context.h"
#include "platform/data/resources.h"
#include "platform/data/type_info.h"

namespace tamsel {

/// The plain-object assets of one kind (each a YAML file of its folder), read from the active pack
/// the first time a name is asked for and kept, so that every reference to a name gives the same
/// object. Reading from another pack starts afresh.
template <class T>
class DocumentAssets {
 public:
  static const T& Get(Name name) {
    Cache& cache = TheCache();
    const Pack* pack = Resources::Exists() ? &Resources::Active().GetPack() : nullptr;
    if (!pack) throw InvalidOperationError(Describe(name) + ": no data pack is loaded");
    if (pack != cache.pack) {
      cache.assets.clear();
      cache.pack = pack;
    }
    auto found = cache.assets.find(name);
    if (found != cache.assets.end()) return *found->second;
    const Doc* doc = pack->FindDocument(T::AssetKindName, name.Str());
    if (!doc) throw ArgumentError(Describe(name) + " is not in the pack");
    ReadContext context(TypeRegistry::Instance(), pack->Files(), &pack->Assets());
    auto asset = std::dynamic_pointer_cast<T>(
        context.ReadObject(*doc, TypeRegistry::Instance().template Of<T>()));
    if (!asset) throw ArgumentError(Describe(name) + " is of another type");
    asset->assetName = name;
    return *(cache.assets[name] = std::move(asset));
  }

 private:
  struct Cache {
    const Pack* pack = nullptr;
    std::unordered_map<Name, std::shared_ptr<T>> assets;
  };
  static Cache& TheCache() {
    static Cache cache;
    return cache;
  }
  static std::string Describe(Name name) {
    return std::string(T::AssetKindName) + " \"" + name.Str() + "\"";
  }
};

}  // namespace tamsel
