/*
 * Implements lookups over described types, the registry that owns them, and the list of asset
 * kinds. A type's bases form a chain of `_base` links: searches walk it from the derived class up,
 * while copying and listing run from the root down. Names are normalised both when published and
 * when looked up, so the spellings of a generic tag meet in one key. The registry and the asset
 * kinds live in function-local statics, created on first use.
 */
#include <algorithm>

#include "platform/core/error.h"
#include "platform/data/bound_method.h"
#include "platform/data/type.h"

namespace tamsel {

// Comparing addresses is enough because `TypeRegistry::Add` makes one `TypeInfo` per C++ type.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->_base) {
    if (type == &other) return true;
  }
  return false;
}

// The derived class is searched first, so its field hides one of the same name in a base.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const TypeInfo* type = this; type; type = type->_base) {
    for (const auto& field : type->_fields) {
      if (field->Name() == name) return field.get();
    }
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  for (const TypeInfo* type = this; type; type = type->_base) {
    for (const MethodInfo& method : type->_methods) {
      if (method.name == name) return &method;
    }
  }
  return nullptr;
}

namespace {
template <class Each>
std::string JoinUp(const TypeInfo* type, Each each) {
  std::vector<const TypeInfo*> chain;
  // Inserting at the front turns the walk from derived to base into a list that starts at the
  // root. A base with `radius` and a class with `wave` give "radius, wave".
  for (; type; type = type->Base()) chain.insert(chain.begin(), type);
  std::string list;
  for (const TypeInfo* link : chain) each(*link, list);
  return list.empty() ? "none" : list;
}
}  // namespace

std::string TypeInfo::FieldList() const {
  return JoinUp(this, [](const TypeInfo& type, std::string& list) {
    for (const auto& field : type._fields) list += (list.empty() ? "" : ", ") + field->Name();
  });
}

std::string TypeInfo::MethodList() const {
  return JoinUp(this, [](const TypeInfo& type, std::string& list) {
    for (const MethodInfo& method : type._methods) list += (list.empty() ? "" : ", ") + method.name;
  });
}

void TypeInfo::CopyFields(void* self, const void* source, CopyContext& context) const {
  // Both pointers are moved to the base part before its fields see them. The `const_cast` only
  // satisfies the signature of `_toBase`, which converts the pointer and writes nothing.
  if (_base) _base->CopyFields(_toBase(self), _toBase(const_cast<void*>(source)), context);
  for (const auto& field : _fields) field->Copy(self, source, context);
}

std::string EnumInfo::List() const {
  std::string list;
  for (const auto& [text, value] : values) list += (list.empty() ? "" : ", ") + text;
  return list;
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Make(std::type_index id, TypeInfo::Kind kind) {
  // Held by pointer so that references to a `TypeInfo` survive growth of the vector. `make_unique`
  // cannot reach the private constructor, hence the plain `new`.
  _types.push_back(std::unique_ptr<TypeInfo>(new TypeInfo(id, kind)));
  TypeInfo& info = *_types.back();
  _byId.emplace(id, &info);
  return info;
}

namespace {
/// "game::Trigger" and "DVMeta<game::Wave>" become "Trigger" and "DVMeta<Wave>".
std::string WithoutNamespaces(std::string name) {
  // Removed first because the loop below would keep it: the closing parenthesis starts a new word,
  // leaving nothing for the following `::` to erase.
  const std::string anonymous = "(anonymous namespace)::";
  for (size_t at; (at = name.find(anonymous)) != std::string::npos;)
    name.erase(at, anonymous.size());
  std::string out;
  size_t word = 0;  // where the current identifier starts in `out`
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      // Drops the qualifier just written. For "DVMeta<game::Wave>", `word` is 7 after the `<`, so
      // `::` cuts "DVMeta<game" back to "DVMeta<" and "Wave>" follows.
      out.erase(word);
      ++i;
      continue;
    }
    out += c;
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) word = out.size();
  }
  return out;
}
}  // namespace

void TypeRegistry::Publish(TypeInfo& type, const std::string& fallbackName) {
  if (!type._named) {
    // Put in front so that the class name is the main name even when aliases were given.
    type._names.insert(type._names.begin(), NormalName(WithoutNamespaces(fallbackName)));
  }
  for (const std::string& name : type._names) {
    auto [at, added] = _byName.emplace(name, &type);
    // Finding the name already held by this same type is fine, for instance when an alias repeats
    // the main name. Another type's claim is an error, since a tag must lead to one type.
    if (!added && at->second != &type) {
      throw InvalidOperationError("two described types are both called \"" + name +
                                  "\": " + at->second->Name() + " and " + type.Name());
    }
  }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto found = _byName.find(NormalName(name));
  return found == _byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Of(std::type_index id) const {
  auto found = _byId.find(id);
  return found == _byId.end() ? nullptr : found->second;
}

const EnumInfo* TypeRegistry::EnumOf(std::type_index id) const {
  auto found = _enums.find(id);
  return found == _enums.end() ? nullptr : &found->second;
}

std::string TypeRegistry::NormalName(std::string_view name) {
  std::string normal;
  normal.reserve(name.size());
  for (char c : name) {
    if (c == ' ') continue;
    normal += c == '<' ? '(' : c == '>' ? ')' : c;
  }
  return normal;
}

// An unbound method gives a reference to the static empty string, so the result outlives the call
// either way.
const std::string& BoundMethod::MethodName() const {
  static const std::string none;
  return _method ? _method->name : none;
}

// Reads `_method` without a test, so it may be called only on a bound method.
void BoundMethod::ThrowMismatch(size_t count) const {
  throw ArgumentError("The bound method " + _method->name + " takes " +
                      std::to_string(_method->parameters.size()) + " arguments of its own types; " +
                      std::to_string(count) + " other ones were given.");
}

namespace {
std::vector<AssetKind>& Kinds() {
  static std::vector<AssetKind> kinds;
  return kinds;
}
}  // namespace

void AssetKinds::Add(AssetKind kind) {
  for (AssetKind& known : Kinds()) {
    if (known.name == kind.name) {
      // Replaced in place, so the kind keeps its position in `All`. Adding a new kind may move the
      // whole list, which ends the life of pointers that `Find` gave out earlier.
      known = std::move(kind);
      return;
    }
  }
  Kinds().push_back(std::move(kind));
}

const std::vector<AssetKind>& AssetKinds::All() { return Kinds(); }

const AssetKind* AssetKinds::Find(std::string_view name) {
  for (const AssetKind& kind : Kinds()) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

}  // namespace tamsel
