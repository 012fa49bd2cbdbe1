/*
 * Turns a class's `Describe` calls into the `TypeInfo` that data loading and template copying use.
 * `TypeRegistry::Add` makes the entry, fills in casts and factories, hands a `Type<T>` to
 * `Describe`, and publishes the names last. The builder holds only a reference to that entry, so
 * its calls write straight into it. Typed members are hidden behind `void*` here: fields as
 * virtual readers and copiers, methods as callables taking one pointer per argument.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/core/shared.h"
#include "platform/core/type_name.h"
#include "platform/data/type_info.h"
#include "platform/data/values.h"
#include "platform/scene/component.h"

namespace tamsel {

/// The builder a class's `static void Describe(Type<T>& type)` fills:
///
///   static void Describe(Type<Spawner>& type) {
///     type.Field("radius", &Spawner::radius).Field("wave", &Spawner::wave);
///     type.Method("StartWave", &Spawner::StartWave);
///   }
///
/// The tag defaults to the class name; `Name` sets it (a generic kind spells its argument in
/// parentheses, `DVMeta(float)`) and `Alias` adds more (`DVMetaFloat`). `Base<B>()` takes B's
/// fields and methods and lets a field of `std::shared_ptr<B>` hold this class.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : _info(info) {}

  // Goes to the front because `TypeInfo::Name` returns the first entry, so aliases may be added
  // before or after it. The `_named` flag stops `Publish` from adding the C++ class name as well.
  Type& Name(std::string name) {
    _info._names.insert(_info._names.begin(), TypeRegistry::NormalName(name));
    _info._named = true;
    return *this;
  }
  Type& Alias(std::string name) {
    _info._names.push_back(TypeRegistry::NormalName(name));
    return *this;
  }

  // Adds B to the registry first, so its fields and flags are complete before this class finishes.
  // A type has one base link, and a second call would replace the first.
  template <class B>
  Type& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base names a base class");
    _info._base = &TypeRegistry::Instance().Add<B>();
    // The cast goes through T because B may sit at a different address inside T; handing on the
    // raw `void*` would lose that offset.
    _info._toBase = +[](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
    return *this;
  }

  // The member may come from a base that is not described itself. It is converted to a member of
  // T, so the stored field expects `self` to point to a T.
  template <class V, class U>
  Type& Field(std::string name, V U::*member) {
    static_assert(std::is_base_of_v<U, T>, "the field belongs to this class or a base");
    _info._fields.push_back(
        std::make_unique<MemberField<V>>(std::move(name), static_cast<V T::*>(member)));
    if (Value<V>::Deep) _info._deepCopy = true;
    return *this;
  }

  // The method's return value is dropped. A const method needs the overload below because its
  // pointer has a different type.
  template <class R, class U, class... A>
  Type& Method(std::string name, R (U::*method)(A...)) {
    return AddMethod<A...>(std::move(name), [method](T& self, void* const* arguments) {
      Invoke<A...>(self, method, arguments, std::index_sequence_for<A...>());
    });
  }
  template <class R, class U, class... A>
  Type& Method(std::string name, R (U::*method)(A...) const) {
    return AddMethod<A...>(std::move(name), [method](T& self, void* const* arguments) {
      Invoke<A...>(self, method, arguments, std::index_sequence_for<A...>());
    });
  }

 private:
  template <class V>
  class MemberField final : public FieldInfo {
   public:
    MemberField(std::string name, V T::*member) : FieldInfo(std::move(name)), _member(member) {}
    void Read(void* self, const Doc& node, ReadContext& context) const override {
      Value<V>::Read(static_cast<T*>(self)->*_member, node, context);
    }
    void Copy(void* self, const void* source, CopyContext& context) const override {
      Value<V>::Copy(static_cast<T*>(self)->*_member, static_cast<const T*>(source)->*_member,
                     context);
    }

   private:
    V T::*_member;
  };

  // `arguments` point to the caller's own objects. A `std::string&&` parameter moves from that
  // object, a `const std::string&` binds to it, and a plain `std::string` copies it.
  template <class A>
  static decltype(auto) Argument(void* pointer) {
    using D = std::decay_t<A>;
    if constexpr (std::is_rvalue_reference_v<A>) {
      return std::move(*static_cast<D*>(pointer));
    } else {
      return static_cast<D&>(*static_cast<D*>(pointer));
    }
  }
  template <class... A, class M, size_t... I>
  static void Invoke(T& self, M method, void* const* arguments, std::index_sequence<I...>) {
    (self.*method)(Argument<A>(arguments[I])...);
  }

  template <class... A, class Call>
  Type& AddMethod(std::string name, Call call) {
    static_assert(std::is_base_of_v<Component, T>, "methods are bound on components");
    MethodInfo method;
    method.name = std::move(name);
    // Types are recorded decayed, so a `const float&` parameter is listed as `float`. `Argument`
    // casts the pointers to these same types without checking them.
    method.parameters = {std::type_index(typeid(std::decay_t<A>))...};
    method.call = [call](Component& self, void* const* arguments) {
      call(static_cast<T&>(self), arguments);
    };
    _info._methods.push_back(std::move(method));
    return *this;
  }

  TypeInfo& _info;
};

template <class T>
const TypeInfo& TypeRegistry::Add() {
  static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<Shared, T>,
                "described types are components or plain objects (deriving from Shared)");
  // `Make` records the id before `Describe` runs, so an `Add<T>` reached from within `Describe`
  // ends here instead of recursing.
  if (const TypeInfo* known = Of<T>()) return *known;
  constexpr bool isComponent = std::is_base_of_v<Component, T>;
  TypeInfo& info =
      Make(typeid(T), isComponent ? TypeInfo::Kind::Component : TypeInfo::Kind::Object);
  if constexpr (isComponent) {
    info._fromComponent = +[](Component* c) -> void* { return static_cast<T*>(c); };
    info._hooks = HooksOf<T>();
    info._order = T::ExecutionOrder;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      info._createComponent = +[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
  } else {
    // Unlike the component cast above, this one checks the object and gives null when it is not a
    // T.
    info._fromObject = +[](Shared* s) -> void* { return dynamic_cast<T*>(s); };
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      info._createObject = +[]() -> std::shared_ptr<Shared> { return std::make_shared<T>(); };
    }
  }
  Type<T> builder(info);
  if constexpr (requires(Type<T> & type) { T::Describe(type); }) T::Describe(builder);
  // Has to follow `Describe`, which sets the base. The base's flag already covers its own bases,
  // so looking one level up is enough.
  if (info._base && info._base->_deepCopy) info._deepCopy = true;
  Publish(info, TypeName(typeid(T)));
  return info;
}

// A second call for the same enum replaces its earlier names.
template <class E>
void TypeRegistry::AddEnum(std::string name, std::vector<std::pair<std::string, E>> values) {
  static_assert(std::is_enum_v<E>);
  EnumInfo info;
  info.name = std::move(name);
  for (auto& [text, value] : values) info.values.emplace_back(text, static_cast<int64_t>(value));
  _enums[typeid(E)] = std::move(info);
}

/// Describes T (and the bases it names) for data. Each library calls this for its types from its
/// one `RegisterTypes()`.
template <class T>
void RegisterType() {
  TypeRegistry::Instance().Add<T>();
}

/// Names an enum's values for data: `RegisterEnum<Rarity>("Rarity", {{"Common", Rarity::Common}})`.
template <class E>
void RegisterEnum(std::string name, std::vector<std::pair<std::string, E>> values) {
  TypeRegistry::Instance().AddEnum<E>(std::move(name), std::move(values));
}

}  // namespace tamsel
