/*
 * Reads documents into described objects, holds references back until their targets exist, and
 * copies object graphs. ReadFields hands each value to its field, Later queues a path with the
 * scope in force, and ResolveAll works through that queue. Failures in fields and references go to
 * Record, which collects them or throws. CopyContext maps scene entities to their copies and
 * clones plain objects.
 */
#include "platform/data/read_context.h"

#include "platform/data/type_info.h"
#include "platform/scene/object.h"

namespace tamsel {

const TypeInfo& ReadContext::TypeForTag(const Doc& node, const TypeInfo* expected,
                                        const char* what) {
  const TypeInfo* type = types.Find(node.tag);
  if (!type) Fail(node, "unknown type \"" + node.tag + "\"; expected " + what);
  if (expected && !type->IsA(*expected)) {
    Fail(node, type->Name() + " is not a kind of " + expected->Name());
  }
  if (!type->CanCreate()) Fail(node, type->Name() + " is abstract and cannot be made from data");
  return *type;
}

std::shared_ptr<Shared> ReadContext::ReadObject(const Doc& node, const TypeInfo* expected) {
  // A tag decides the type and may name one derived from `expected`; without a tag `expected`
  // itself is made, so it must be creatable.
  const TypeInfo* type = expected;
  if (!node.tag.empty()) {
    type = &TypeForTag(node, expected, "a described plain object");
    if (type->IsComponent()) Fail(node, type->Name() + " is a component, not a plain object");
  } else if (!type || !type->CanCreate()) {
    Fail(node, "expected a tagged object such as !" +
                   std::string(expected ? expected->Name() : "Type") + " {...}, found " +
                   node.Describe());
  }
  if (!node.IsMapping() && !node.IsNull()) {
    Fail(node,
         "expected the fields of " + type->Name() + " as a mapping, found " + node.Describe());
  }
  std::shared_ptr<Shared> object = type->CreateObject();
  // A null node gives an object with no fields read, just as CreateObject made it.
  if (node.IsMapping()) ReadFields(*type, type->Self(*object), node);
  return object;
}

void ReadContext::Record(const DataError& error) {
  // Without a list the first failure ends the reading; with one, the caller carries on after it.
  if (!errors) throw error;
  errors->push_back(error.what());
}

void ReadContext::ReadFields(const TypeInfo& type, void* self, const Doc& mapping,
                             std::string_view skip) {
  for (size_t i = 0; i < mapping.Size(); ++i) {
    const std::string& key = mapping.keys[i];
    if (!skip.empty() && key == skip) continue;
    const Doc& value = mapping.items[i];
    try {
      const FieldInfo* field = type.FindField(key);
      if (!field) {
        Fail(value,
             type.Name() + " has no field \"" + key + "\" (its fields: " + type.FieldList() + ")");
      }
      std::string outer;
      if (value.scoped) {
        // The value's scope holds just while its field is read. It is put back on both ways out,
        // or later fields would queue their paths from the wrong scope.
        outer = std::move(_scope);
        _scope = value.scope;
      }
      try {
        field->Read(self, value, *this);
      } catch (...) {
        if (value.scoped) _scope = std::move(outer);
        throw;
      }
      if (value.scoped) _scope = std::move(outer);
    } catch (const DataError& error) {
      Record(error);
    }
  }
}

void ReadContext::Later(const Doc& at, std::string path, Resolve resolve) {
  // The scope is copied because it changes from field to field, but `at` is a bare pointer, so the
  // document must live until ResolveAll.
  _pending.push_back(Pending{&at, _scope, std::move(path), std::move(resolve)});
}

void ReadContext::ResolveAll(
    const std::function<Object*(const std::string& scope, const std::string& path)>& find) {
  std::vector<Pending> pending;
  // The queue is emptied first, so a resolver that calls Later adds to the new one and does not
  // disturb this loop.
  pending.swap(_pending);
  for (Pending& each : pending) {
    try {
      Object* target = find(each.scope, each.path);
      if (!target) throw std::runtime_error("no object \"" + each.path + "\" in this tree");
      each.resolve(*target);
    } catch (const DataError& error) {
      Record(error);
    } catch (const std::exception& error) {
      Record(DataError(files.Where(*each.at) + error.what()));
    }
  }
}

SceneEntity* CopyContext::Map(SceneEntity* source) const {
  if (!source || !_index) return source;
  auto found = _index->find(source);
  return found == _index->end() ? source : (*_copies)[found->second];
}

std::shared_ptr<Shared> CopyContext::Clone(const std::shared_ptr<Shared>& source) {
  if (!source) return nullptr;
  for (const auto& [from, to] : _clones) {
    if (from == source.get()) return to;
  }
  // typeid on a reference gives the object's actual class, not Shared.
  const Shared& original = *source;
  const TypeInfo* type = TypeRegistry::Instance().Of(typeid(original));
  if (!type || !type->CanCreate()) return source;
  std::shared_ptr<Shared> copy = type->CreateObject();
  // The copy is noted before its fields are copied, so a cycle such as A to B to A finds A's copy
  // and ends.
  _clones.emplace_back(source.get(), copy);
  type->CopyFields(type->Self(*copy), type->Self(*source), *this);
  return copy;
}

}  // namespace tamsel
