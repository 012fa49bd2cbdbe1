#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/shared.h"
#include "platform/data/asset.h"
#include "platform/data/doc.h"
#include "platform/data/type_info.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Object;

/// What reading one document needs: the types, the file names for messages, the asset names to
/// check against, and the references that wait until the whole tree exists.
class ReadContext {
 public:
  ReadContext(const TypeRegistry& types, const DocFiles& files, const AssetCatalogue* assets)
      : types(types), files(files), assets(assets) {}

  const TypeRegistry& types;
  const DocFiles& files;
  const AssetCatalogue* assets;  // none: asset names are not checked
  /// When set, every asset name that a field gives is added here, so the cook can pack only those.
  AssetCatalogue* used = nullptr;
  /// When set, a field that fails is recorded here and reading goes on with the next one.
  std::vector<std::string>* errors = nullptr;

  [[noreturn]] void Fail(const Doc& at, const std::string& message) const {
    files.Fail(at, message);
  }
  /// Runs `body`; a data error in it is recorded when errors are collected, else it goes on up.
  template <class Body>
  void Guard(Body&& body) {
    try {
      body();
    } catch (const DataError& error) {
      Record(error);
    }
  }

  /// A plain object from a tagged mapping (or an untagged one when `expected` can be made). No
  /// `expected` takes any described plain object.
  std::shared_ptr<Shared> ReadObject(const Doc& node, const TypeInfo* expected);
  /// Reads each key of `mapping` into the field of that name; `skip` names a key the caller reads.
  void ReadFields(const TypeInfo& type, void* self, const Doc& mapping, std::string_view skip = {});
  /// The described type a tag names, which must be `expected` or derive from it.
  const TypeInfo& TypeForTag(const Doc& node, const TypeInfo* expected, const char* what);

  // References: paths are resolved once the whole tree exists, from the scope they were written in.
  const std::string& Scope() const { return _scope; }
  void SetScope(std::string scope) { _scope = std::move(scope); }
  using Resolve = std::function<void(Object& target)>;
  void Later(const Doc& at, std::string path, Resolve resolve);
  /// Finds each waiting path with `find` and hands it on; failures are reported like fields.
  void ResolveAll(
      const std::function<Object*(const std::string& scope, const std::string& path)>& find);

 private:
  struct Pending {
    const Doc* at;
    std::string scope;
    std::string path;
    Resolve resolve;
  };
  void Record(const DataError& error);

  std::string _scope;
  std::vector<Pending> _pending;
};

/// What copying a template's tree needs: where each of its objects and components went, and the
/// plain objects already copied, so that a graph stays a graph and is not shared with the template.
class CopyContext {
 public:
  using EntityIndex = std::unordered_map<const SceneEntity*, uint32_t>;
  CopyContext() = default;
  CopyContext(const EntityIndex* index, const std::vector<SceneEntity*>* copies)
      : _index(index), _copies(copies) {}

  /// The copy of a template's object or component; anything outside the template stays as it is.
  SceneEntity* Map(SceneEntity* source) const;
  template <class T>
  T* Map(T* source) const {
    return source ? static_cast<T*>(Map(static_cast<SceneEntity*>(source))) : nullptr;
  }

  /// A deep copy of a described plain object; the same source gives the same copy. An object of a
  /// class that is not described, or cannot be made, is shared as it is.
  std::shared_ptr<Shared> Clone(const std::shared_ptr<Shared>& source);
  template <class T>
  std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
    if (!source) return nullptr;
    return std::dynamic_pointer_cast<T>(Clone(std::static_pointer_cast<Shared>(source)));
  }

 private:
  const EntityIndex* _index = nullptr;
  const std::vector<SceneEntity*>* _copies = nullptr;
  std::vector<std::pair<const Shared*, std::shared_ptr<Shared>>> _clones;
};

/// A deep copy of a plain object graph, as instantiating a template makes one.
template <class T>
std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& source) {
  CopyContext context;
  return context.Clone(source);
}

}  // namespace tamsel
