#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/context.h"
#include "framework/hierarchy/member_set.h"
#include "platform/core/any.h"
#include "platform/core/math.h"
#include "platform/data/asset.h"
#include "platform/data/values.h"
#include "platform/physics/physics.h"
#include "platform/scene/ref.h"
#include "platform/ui/sprite.h"

namespace tamsel {

class Duration;
class Event;
class Transform;
class Button;

/// A transform, held through its object so that it turns to none with it.
class TransformRef {
 public:
  TransformRef() = default;
  TransformRef(std::nullptr_t) {}      // NOLINT
  TransformRef(Transform* transform);  // NOLINT: a live transform converts
  TransformRef(Transform& transform) : TransformRef(&transform) {}  // NOLINT
  Transform* Get() const;
  Transform* operator->() const;
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const TransformRef& other) const { return Get() == other.Get(); }

  Ref<Object> object;  // whose transform this is
};

/// Text that may be absent: dynamic values tell no text from empty text.
using MaybeText = std::optional<std::string>;
/// A set of members that may be absent: a picker that finds nothing gives no set.
using MaybeMembers = std::optional<MemberSet>;
/// A callback that takes the context it is run with.
using ContextAction = std::function<void(const ContextPtr&)>;
/// A sprite as data names it (`icons/crossed-swords`); no name is no sprite. `Get` draws it.
using SpriteRef = AssetRef<Sprite>;
using TextFunc = std::function<MaybeText()>;
using SpriteFunc = std::function<SpriteRef()>;

/// How a value type of the dynamic values meets untyped storage (meta, context data) and what its
/// empty value is. Reads never convert: a stored value counts only when it is exactly a T (for
/// objects, an instance of T); anything else reads as the empty value.
template <class T>
struct ValueKind {
  static T FromAny(const Any& any) { return any.Or<T>(T{}); }
  static Any ToAny(const T& value) {
    if constexpr (IsSharedPtr<T>::value) {
      return value ? Any(value) : Any();
    } else {
      return Any(value);
    }
  }
  static bool IsEmpty(const T& value) {
    if constexpr (IsSharedPtr<T>::value || std::is_constructible_v<bool, const T&>) {
      return !static_cast<bool>(value);
    } else {
      return value == T{};
    }
  }
};

template <class T>
struct ValueKind<std::optional<T>> {
  static std::optional<T> FromAny(const Any& any) {
    if (const T* held = any.Peek<T>()) return *held;
    return std::nullopt;
  }
  static Any ToAny(const std::optional<T>& value) { return value ? Any(*value) : Any(); }
  static bool IsEmpty(const std::optional<T>& value) { return !value.has_value(); }
};

template <class T>
struct ValueKind<Ref<T>> {
  static Ref<T> FromAny(const Any& any) { return any.Or<Ref<T>>(Ref<T>()); }
  static Any ToAny(const Ref<T>& value) { return value ? Any(value) : Any(); }
  static bool IsEmpty(const Ref<T>& value) { return !value; }
};

template <>
struct ValueKind<Any> {
  static Any FromAny(const Any& any) { return any; }
  static Any ToAny(const Any& value) { return value; }
  static bool IsEmpty(const Any& value) { return !value.HasValue(); }
};

/// The colour (0, 0, 0, 0) is a colour's empty value, compared component by component.
template <>
struct ValueKind<Vec4> {
  static Vec4 FromAny(const Any& any) { return any.Or<Vec4>(Vec4(0)); }
  static Any ToAny(const Vec4& value) { return Any(value); }
  static bool IsEmpty(const Vec4& value) { return value == Vec4(0); }
};

template <>
struct ValueKind<TransformRef> {
  static TransformRef FromAny(const Any& any) { return any.Or<TransformRef>(TransformRef()); }
  static Any ToAny(const TransformRef& value) { return value ? Any(value) : Any(); }
  static bool IsEmpty(const TransformRef& value) { return !value; }
};

/// A transform field is written as a reference to its object.
template <>
struct Value<TransformRef> {
  static constexpr bool Deep = true;
  static void Read(TransformRef& out, const Doc& node, ReadContext& c) {
    Value<Ref<Object>>::Read(out.object, node, c);  // resolved later, in place
  }
  static void Copy(TransformRef& out, const TransformRef& in, CopyContext& c) {
    Value<Ref<Object>>::Copy(out.object, in.object, c);
  }
};

/// A literal field that data may leave out: `~` or no value is absent text.
template <class T>
struct Value<std::optional<T>> {
  static constexpr bool Deep = Value<T>::Deep;
  static void Read(std::optional<T>& out, const Doc& node, ReadContext& c) {
    if (node.IsNull() && node.tag.empty()) {
      out.reset();
      return;
    }
    T value{};
    Value<T>::Read(value, node, c);
    out = std::move(value);
  }
  static void Copy(std::optional<T>& out, const std::optional<T>& in, CopyContext& c) {
    if (!in) {
      out.reset();
      return;
    }
    T value{};
    Value<T>::Copy(value, *in, c);
    out = std::move(value);
  }
};

}  // namespace tamsel
