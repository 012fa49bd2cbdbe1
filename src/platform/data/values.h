/*
 * Maps C++ field types to the data format at compile time: `Value<V>` supplies `Read` from a
 * document node, `Copy` for cloning, and the `Deep` flag. Simple kinds inherit assignment from
 * `ShallowValue`, while lists and maps recurse into their element's `Value` and take `Deep` from
 * it. Object references are not resolved while their node is read. They hand the read context a
 * callback holding the field's address, so a container must reach its final size before its
 * elements are read, and the field must stay put until the callback has run.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/any.h"
#include "platform/core/curve.h"
#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/core/type_name.h"
#include "platform/data/asset.h"
#include "platform/data/bound_method.h"
#include "platform/data/ordered.h"
#include "platform/data/read_context.h"
#include "platform/scene/object.h"

namespace tamsel {

// How each kind of field value reads from data and copies into an instance. `Deep` says whether
// copying needs more than assignment: plain objects are cloned, references are moved into the copy.
template <class V, class = void>
struct Value {
  // The condition depends on `V`, so it fails when a field of an unsupported type instantiates
  // this template, not when the header is parsed.
  static_assert(sizeof(V) == 0,
                "this type cannot be a data field: use a value kind the data format knows, or "
                "std::shared_ptr to a described plain object");
};

namespace data {
bool ReadBool(const Doc& node, ReadContext& context);
int64_t ReadInteger(const Doc& node, ReadContext& context);
double ReadNumber(const Doc& node, ReadContext& context);
const std::string& ReadText(const Doc& node, ReadContext& context);
/// `count` numbers from a list, for vectors.
void ReadNumbers(const Doc& node, ReadContext& context, float* out, size_t count);
Vec4 ReadColour(const Doc& node, ReadContext& context);
Curve ReadCurve(const Doc& node, ReadContext& context);
int64_t ReadEnum(const Doc& node, ReadContext& context, std::type_index type);
Any ReadAny(const Doc& node, ReadContext& context);
Any CopyAny(const Any& source, CopyContext& context);
void ReadSet(OrderedSet& out, const Doc& node, ReadContext& context);
void RequireSequence(const Doc& node, ReadContext& context, const char* expected);
void RequireMapping(const Doc& node, ReadContext& context, const char* expected);
/// The path and, when named, the component type of a reference node.
void ReadRefTarget(const Doc& node, ReadContext& context, std::string& path,
                   const TypeInfo*& component);
/// The first component on `object` that is a `named` (when given) and a T.
Component* FindComponentOn(Object& object, const TypeInfo* named, Component* (*cast)(Component*));
void ReadBoundMethod(BoundMethod& out, const Doc& node, ReadContext& context);
void CheckAsset(const Doc& node, ReadContext& context, const char* kind);
}  // namespace data

// Base for kinds whose assignment already makes a complete copy. The context parameter is unused,
// but keeps the signature the same as that of the deep kinds, so containers can call either.
template <class V>
struct ShallowValue {
  static constexpr bool Deep = false;
  static void Copy(V& out, const V& in, CopyContext&) { out = in; }
};

template <>
struct Value<bool> : ShallowValue<bool> {
  static void Read(bool& out, const Doc& node, ReadContext& c) { out = data::ReadBool(node, c); }
};
template <>
struct Value<int> : ShallowValue<int> {
  static void Read(int& out, const Doc& node, ReadContext& c) {
    out = static_cast<int>(data::ReadInteger(node, c));
  }
};
template <>
struct Value<uint32_t> : ShallowValue<uint32_t> {
  static void Read(uint32_t& out, const Doc& node, ReadContext& c) {
    out = static_cast<uint32_t>(data::ReadInteger(node, c));
  }
};
template <>
struct Value<float> : ShallowValue<float> {
  static void Read(float& out, const Doc& node, ReadContext& c) {
    out = static_cast<float>(data::ReadNumber(node, c));
  }
};
template <>
struct Value<double> : ShallowValue<double> {
  static void Read(double& out, const Doc& node, ReadContext& c) {
    out = data::ReadNumber(node, c);
  }
};
template <>
struct Value<std::string> : ShallowValue<std::string> {
  static void Read(std::string& out, const Doc& node, ReadContext& c) {
    out = data::ReadText(node, c);
  }
};
template <>
struct Value<Name> : ShallowValue<Name> {
  static void Read(Name& out, const Doc& node, ReadContext& c) {
    out = Name(data::ReadText(node, c));
  }
};
template <>
struct Value<Vec2> : ShallowValue<Vec2> {
  // The reader fills a plain float array starting at `x`, so `x` and `y` must stay adjacent and in
  // this order.
  static void Read(Vec2& out, const Doc& node, ReadContext& c) {
    data::ReadNumbers(node, c, &out.x, 2);
  }
};
template <>
struct Value<Vec3> : ShallowValue<Vec3> {
  static void Read(Vec3& out, const Doc& node, ReadContext& c) {
    data::ReadNumbers(node, c, &out.x, 3);
  }
};
/// A Vec4 is also how colours are written: [r, g, b, a] or "#rrggbb" / "#rrggbbaa".
template <>
struct Value<Vec4> : ShallowValue<Vec4> {
  static void Read(Vec4& out, const Doc& node, ReadContext& c) { out = data::ReadColour(node, c); }
};
/// Rotations are written as Euler degrees [x, y, z], applied z, x, y.
template <>
struct Value<Quat> : ShallowValue<Quat> {
  static void Read(Quat& out, const Doc& node, ReadContext& c) {
    // Data holds three angles, never the four quaternion components: [0, 90, 0] becomes a 90
    // degree turn about y through `EulerDegrees`.
    Vec3 degrees(0);
    data::ReadNumbers(node, c, &degrees.x, 3);
    out = EulerDegrees(degrees);
  }
};
template <>
struct Value<Curve> : ShallowValue<Curve> {
  static void Read(Curve& out, const Doc& node, ReadContext& c) { out = data::ReadCurve(node, c); }
};
// One specialisation serves every enum type. The type's `typeid` tells `ReadEnum` which enum is
// meant, and the integer it returns is cast back to `E`.
template <class E>
struct Value<E, std::enable_if_t<std::is_enum_v<E>>> : ShallowValue<E> {
  static void Read(E& out, const Doc& node, ReadContext& c) {
    out = static_cast<E>(data::ReadEnum(node, c, typeid(E)));
  }
};
template <>
struct Value<OrderedSet> : ShallowValue<OrderedSet> {
  static void Read(OrderedSet& out, const Doc& node, ReadContext& c) {
    data::ReadSet(out, node, c);
  }
};
template <class T>
struct Value<AssetRef<T>> : ShallowValue<AssetRef<T>> {
  static void Read(AssetRef<T>& out, const Doc& node, ReadContext& c) {
    // An explicit null clears a reference that a default or an earlier read had set. Anything else
    // is checked against the asset kind of `T` first, and then just the name is stored; nothing is
    // loaded here.
    if (node.IsNull()) {
      out = {};
      return;
    }
    data::CheckAsset(node, c, T::AssetKindName);
    out.name = Name(node.text);
  }
};

template <>
struct Value<Any> {
  // The held value's type is known only at run time, so plain assignment cannot be assumed to be
  // enough and the copy goes through `CopyAny` with the context.
  static constexpr bool Deep = true;
  static void Read(Any& out, const Doc& node, ReadContext& c) { out = data::ReadAny(node, c); }
  static void Copy(Any& out, const Any& in, CopyContext& c) { out = data::CopyAny(in, c); }
};

template <class T>
struct Value<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Shared, T>>> {
  static constexpr bool Deep = true;
  static void Read(std::shared_ptr<T>& out, const Doc& node, ReadContext& c) {
    // Only an untagged null means "no object". A null node that carries a tag goes on to
    // `ReadObject`, so a tag with nothing written under it is not mistaken for an empty field.
    if (node.IsNull() && node.tag.empty()) {
      out = nullptr;
      return;
    }
    const TypeInfo* base = c.types.Of<T>();
    // `Shared` itself may lack a description, since it is the root that any object here derives
    // from; `base` is then null and sets no narrower class for `ReadObject`.
    if (!base && !std::is_same_v<T, Shared>) {
      c.Fail(node, "the field's class " + TypeName(typeid(T)) + " is not described");
    }
    // `ReadObject` takes the expected class as run-time type information, so the result has to be
    // cast back to the static type. The cast gives null if the object is not a `T`.
    out = std::dynamic_pointer_cast<T>(c.ReadObject(node, base));
  }
  static void Copy(std::shared_ptr<T>& out, const std::shared_ptr<T>& in, CopyContext& c) {
    out = c.Clone(in);
  }
};

template <class T>
struct Value<Ref<T>> {
  static constexpr bool Deep = true;
  // Resolves in two stages: the path and optional component name are read now, and the target is
  // looked up when the context runs the callback. Until then the field is null, which is also its
  // final value for a null node.
  static void Read(Ref<T>& out, const Doc& node, ReadContext& c) {
    out = nullptr;
    if (node.IsNull()) return;
    std::string path;
    const TypeInfo* named = nullptr;
    data::ReadRefTarget(node, c, path, named);
    if constexpr (std::is_same_v<T, Object>) {
      if (named) c.Fail(node, "a reference to an object names no component");
      // The callback captures the field by reference, so moving or destroying the field before it
      // runs would leave it writing to a dead address.
      c.Later(node, path, [&out](Object& target) { out = &target; });
    } else {
      static_assert(std::is_base_of_v<Component, T>, "references point to objects or components");
      const TypeInfo* wanted = c.types.Of<T>();
      // Checked at once, because both types are known without the target. The written name may be
      // the field's class or one derived from it; an undescribed `T` has no `wanted` and skips the
      // test.
      if (named && wanted && !named->IsA(*wanted)) {
        c.Fail(node, named->Name() + " is not a kind of " + wanted->Name());
      }
      c.Later(node, path, [&out, named, wanted](Object& target) {
        // The unary plus turns the captureless lambda into the plain function pointer
        // `FindComponentOn` takes. That lets the non-template function test for `T` without
        // knowing it.
        auto cast = +[](Component* component) -> Component* { return dynamic_cast<T*>(component); };
        Component* found = data::FindComponentOn(target, named, cast);
        if (!found) {
          // Names the most specific type available: the one written in the data, else the field's
          // described type, else its C++ name.
          throw std::runtime_error("object \"" + target.GetName() + "\" has no " +
                                   (named    ? named->Name()
                                    : wanted ? wanted->Name()
                                             : TypeName(typeid(T))));
        }
        // A static cast is enough, as the search accepted this component through the dynamic cast
        // to `T`.
        out = static_cast<T*>(found);
      });
    }
  }
  // The copy gets whatever the context maps the original target to, so a reference need not keep
  // pointing at the original's object.
  static void Copy(Ref<T>& out, const Ref<T>& in, CopyContext& c) { out = c.Map(in.Get()); }
};

template <>
struct Value<BoundMethod> {
  static constexpr bool Deep = true;
  static void Read(BoundMethod& out, const Doc& node, ReadContext& c) {
    data::ReadBoundMethod(out, node, c);
  }
  // Only the target passes through the mapping; the method is carried over as it is.
  static void Copy(BoundMethod& out, const BoundMethod& in, CopyContext& c) {
    out = BoundMethod(c.Map(in.Target().Get()), in.Method());
  }
};

template <class T>
struct Value<std::vector<T>> {
  // A list is as deep as its elements: a list of floats is copied by one assignment, a list of
  // references element by element.
  static constexpr bool Deep = Value<T>::Deep;
  static void Read(std::vector<T>& out, const Doc& node, ReadContext& c) {
    // Clearing before the resize gives freshly made elements, so nothing from an earlier value
    // shows through. A null node leaves the list empty.
    out.clear();
    if (node.IsNull()) return;
    data::RequireSequence(node, c, "a list");
    // Sized first: references filled in later point into the elements.
    out.resize(node.Size());
    for (size_t i = 0; i < node.Size(); ++i) {
      // `std::vector<bool>` packs its bits and has no `bool&` to pass to `Read`, so its elements
      // are assigned instead.
      if constexpr (std::is_same_v<T, bool>) {
        out[i] = data::ReadBool(node.items[i], c);
      } else {
        Value<T>::Read(out[i], node.items[i], c);
      }
    }
  }
  static void Copy(std::vector<T>& out, const std::vector<T>& in, CopyContext& c) {
    if constexpr (!Deep) {
      out = in;
    } else {
      out.clear();
      out.resize(in.size());
      for (size_t i = 0; i < in.size(); ++i) Value<T>::Copy(out[i], in[i], c);
    }
  }
};

/// Maps keyed by text or by `Name`, walked in the written order.
template <class K, class V, class H>
struct Value<OrderedMap<K, V, H>> {
  static_assert(std::is_same_v<K, std::string> || std::is_same_v<K, tamsel::Name>,
                "data maps are keyed by text or by Name");
  using Map = OrderedMap<K, V, H>;
  // Depth comes from the values alone, since keys are text or `Name` and copy by assignment.
  static constexpr bool Deep = Value<V>::Deep;
  static void Read(Map& out, const Doc& node, ReadContext& c) {
    out.Clear();
    if (node.IsNull()) return;
    data::RequireMapping(node, c, "a mapping of names to values");
    // Every key first: references filled in later point into the entries.
    for (const std::string& key : node.keys) out[K(key)];
    // The key pass has inserted each of these keys, so `Find` has an entry to return. For keys a
    // and b, both entries exist before a's value is read, so adding b cannot move a.
    for (size_t i = 0; i < node.Size(); ++i)
      Value<V>::Read(*out.Find(K(node.keys[i])), node.items[i], c);
  }
  static void Copy(Map& out, const Map& in, CopyContext& c) {
    if constexpr (!Deep) {
      out = in;
    } else {
      out.Clear();
      for (const auto& [key, value] : in) out[key];
      // A second pass for the same reason as in `Read`: the entries are all in place, in the
      // source's order, before any value is copied into one.
      for (const auto& [key, value] : in) Value<V>::Copy(*out.Find(key), value, c);
    }
  }
};

}  // namespace tamsel
