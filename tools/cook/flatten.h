#pragma once

#include <string>
#include <vector>

#include "platform/data/doc.h"
#include "platform/data/ordered.h"
#include "platform/data/type_info.h"

namespace tamsel::cook {

/// Turns templates as written (with `extends`, nested `template:` children and their overrides)
/// into plain object trees. Merging works the same at every level:
/// - an object's own keys (position, tag, ...) replace the base's;
/// - the n-th component of a type merges its fields into the base's n-th component of that type,
///   and one the base lacks is added at the end;
/// - a child of a name the base has merges into it; a new one is added at the end.
/// References keep pointing where their author meant: each component and overriding field
/// remembers the object path its references start from.
class Flattener {
 public:
  Flattener(const OrderedMap<std::string, const Doc*>& sources, const TypeRegistry& types,
            const DocFiles& files, std::vector<std::string>& errors)
      : _sources(sources), _types(types), _files(files), _errors(errors) {}

  /// The resolved tree of the template `name`; `at` is where it was asked for, for errors.
  Doc Template(const std::string& name, const Doc& at);
  /// A scene: `objects: {Name: object, ...}` becomes the children of a stand-in root.
  Doc Scene(const Doc& scene);

 private:
  Doc Object(const Doc& node, const std::string& path);
  void Merge(Doc& into, const Doc& over, const std::string& path);
  void MergeComponents(Doc& into, const Doc& list);
  void MergeChildren(Doc& into, const Doc& children, const std::string& path);
  std::string Canonical(const std::string& tag) const;
  void Error(const Doc& at, const std::string& message);

  const OrderedMap<std::string, const Doc*>& _sources;
  const TypeRegistry& _types;
  const DocFiles& _files;
  std::vector<std::string>& _errors;
  OrderedMap<std::string, Doc> _done;
  std::vector<std::string> _stack;
};

}  // namespace tamsel::cook
