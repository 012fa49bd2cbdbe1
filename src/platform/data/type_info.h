#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/shared.h"
#include "platform/scene/component.h"

namespace tamsel {

class ReadContext;
class CopyContext;
struct Doc;

/// One described field: reads itself from data and copies itself from a template's instance.
/// `self` is always a pointer to the class that declared the field.
class FieldInfo {
 public:
  explicit FieldInfo(std::string name) : _name(std::move(name)) {}
  virtual ~FieldInfo() = default;
  const std::string& Name() const { return _name; }
  virtual void Read(void* self, const Doc& node, ReadContext& context) const = 0;
  virtual void Copy(void* self, const void* source, CopyContext& context) const = 0;

 private:
  std::string _name;
};

/// A method that data may bind (a `BoundMethod`): its parameter types, decayed, and a call that
/// takes one pointer per argument.
struct MethodInfo {
  std::string name;
  std::vector<std::type_index> parameters;
  std::function<void(Component& self, void* const* arguments)> call;
};

/// What a class says about itself in its `Describe`: the names data uses for it, its base, its
/// fields and methods, and how to make one. Made once by `TypeRegistry::Add`, never changed after.
class TypeInfo {
 public:
  enum class Kind : uint8_t { Component, Object };

  const std::string& Name() const { return _names.front(); }
  const std::vector<std::string>& Names() const { return _names; }
  std::type_index Id() const { return _id; }
  Kind GetKind() const { return _kind; }
  bool IsComponent() const { return _kind == Kind::Component; }
  const TypeInfo* Base() const { return _base; }
  /// Whether this is `other` or derives from it.
  bool IsA(const TypeInfo& other) const;

  /// The field or method here or in a base.
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  /// Every field name, bases first, for messages.
  std::string FieldList() const;
  std::string MethodList() const;

  /// Abstract classes and those without a default constructor cannot be made from data.
  bool CanCreate() const { return _createComponent || _createObject; }
  std::unique_ptr<Component> CreateComponent() const { return _createComponent(); }
  std::shared_ptr<Shared> CreateObject() const { return _createObject(); }
  uint32_t Hooks() const { return _hooks; }
  int ExecutionOrder() const { return _order; }

  /// `self` as this class, from the common base of its kind.
  void* Self(Component& component) const { return _fromComponent(&component); }
  void* Self(Shared& object) const { return _fromObject(&object); }
  /// Reads or copies every described field, bases first. `self` is as `Self` gives it.
  void CopyFields(void* self, const void* source, CopyContext& context) const;

 private:
  template <class T>
  friend class Type;
  friend class TypeRegistry;
  TypeInfo(std::type_index id, Kind kind) : _id(id), _kind(kind) {}

  std::vector<std::string> _names;
  std::type_index _id;
  Kind _kind;
  const TypeInfo* _base = nullptr;
  void* (*_toBase)(void*) = nullptr;
  void* (*_fromComponent)(Component*) = nullptr;
  void* (*_fromObject)(Shared*) = nullptr;
  std::unique_ptr<Component> (*_createComponent)() = nullptr;
  std::shared_ptr<Shared> (*_createObject)() = nullptr;
  uint32_t _hooks = 0;
  int _order = 0;
  bool _named = false;     // whether `Describe` chose the name
  bool _deepCopy = false;  // whether any field here or in a base needs more than assignment
  std::vector<std::unique_ptr<FieldInfo>> _fields;
  std::vector<MethodInfo> _methods;
};

/// The names of an enum's values.
struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int64_t>> values;
  std::string List() const;
};

/// Every described type, found by the names data uses and by C++ type. Each library fills it from
/// its one `RegisterTypes()`; adding a type twice is harmless.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  template <class T>
  const TypeInfo& Add();
  template <class E>
  void AddEnum(std::string name, std::vector<std::pair<std::string, E>> values);

  /// The type that a tag names: its name or an alias, with `<>` read as `()` and spaces ignored.
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Of(std::type_index id) const;
  template <class T>
  const TypeInfo* Of() const {
    return Of(typeid(T));
  }
  const EnumInfo* EnumOf(std::type_index id) const;

  /// "DVMeta<float >" and "DVMeta(float)" alike become "DVMeta(float)".
  static std::string NormalName(std::string_view name);

 private:
  TypeInfo& Make(std::type_index id, TypeInfo::Kind kind);
  void Publish(TypeInfo& type, const std::string& fallbackName);

  std::vector<std::unique_ptr<TypeInfo>> _types;
  std::unordered_map<std::type_index, TypeInfo*> _byId;
  std::unordered_map<std::string, TypeInfo*> _byName;
  std::unordered_map<std::type_index, EnumInfo> _enums;
};

}  // namespace tamsel
