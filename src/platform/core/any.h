#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include <glm/glm.hpp>

#include "platform/core/error.h"
#include "platform/core/shared.h"

namespace tamsel {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

/// A value of any type, as meta and context data hold it. Values match their exact type only; plain
/// objects (shared pointers to `Shared`) match any class they are an instance of. Copies share the
/// stored value, which never changes.
class Any {
 public:
  Any() = default;
  template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, Any>>>
  Any(T&& value) {  // NOLINT: any value converts
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, const char*> || std::is_array_v<std::remove_reference_t<T>>) {
      _holder = std::make_shared<ValueHolder<std::string>>(std::string(value));
    } else if constexpr (IsSharedPtr<V>::value) {
      static_assert(std::is_base_of_v<Shared, typename V::element_type>,
                    "objects held in an Any derive from Shared");
      if (value) _holder = std::make_shared<ObjectHolder>(std::static_pointer_cast<Shared>(value));
    } else {
      _holder = std::make_shared<ValueHolder<V>>(std::forward<T>(value));
    }
  }

  bool HasValue() const { return _holder != nullptr; }
  /// The stored value's exact type (for an object, its dynamic class); `void` when empty.
  std::type_index Type() const { return _holder ? _holder->Type() : std::type_index(typeid(void)); }

  /// Whether the value is a T: exactly, or for `std::shared_ptr<U>`, an instance of U.
  template <class T>
  bool Is() const {
    if (!_holder) return false;
    if constexpr (IsSharedPtr<T>::value) {
      auto* object = dynamic_cast<const ObjectHolder*>(_holder.get());
      return object && dynamic_cast<typename T::element_type*>(object->value.get()) != nullptr;
    } else {
      return _holder->Type() == typeid(T);
    }
  }

  /// The value as a T; throws when it is not one.
  template <class T>
  T As() const {
    if (!Is<T>()) {
      throw InvalidOperationError(std::string("value is not a ") + typeid(T).name());
    }
    return Unchecked<T>();
  }

  /// The value as a T, or `fallback` when it is not one. Never converts between types.
  template <class T>
  T Or(T fallback) const {
    return Is<T>() ? Unchecked<T>() : fallback;
  }

  /// A pointer to the stored value when it is exactly a T; nothing for objects.
  template <class T>
  const T* Peek() const {
    static_assert(!IsSharedPtr<T>::value, "use Or or As for objects");
    return _holder && _holder->Type() == typeid(T)
               ? &static_cast<const ValueHolder<T>*>(_holder.get())->value
               : nullptr;
  }

  /// Whether the value is a plain number, flag, vector or enumeration equal to its type's zero.
  /// Texts and objects are never "default": an empty text is still a text.
  bool IsPlainDefault() const { return _holder && _holder->IsPlainDefault(); }

  /// Values compare with their own equality, objects with `Shared::Equals`; two empties are equal.
  bool operator==(const Any& other) const {
    if (_holder == other._holder) return true;
    if (!_holder || !other._holder) return false;
    return _holder->Equals(*other._holder);
  }
  bool operator!=(const Any& other) const { return !(*this == other); }

 private:
  struct Holder {
    virtual ~Holder() = default;
    virtual std::type_index Type() const = 0;
    virtual bool Equals(const Holder& other) const = 0;
    virtual bool IsPlainDefault() const { return false; }
  };
  template <class V>
  struct ValueHolder final : Holder {
    explicit ValueHolder(V v) : value(std::move(v)) {}
    std::type_index Type() const override { return typeid(V); }
    bool Equals(const Holder& other) const override {
      if (other.Type() != typeid(V)) return false;
      if constexpr (std::is_invocable_v<std::equal_to<>, const V&, const V&>) {
        return value == static_cast<const ValueHolder&>(other).value;
      } else {
        return this == &other;
      }
    }
    bool IsPlainDefault() const override {
      if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) {
        return value == V{};
      } else if constexpr (std::is_same_v<V, glm::vec2> || std::is_same_v<V, glm::vec3> ||
                           std::is_same_v<V, glm::vec4>) {
        return value == V(0);
      } else {
        return false;
      }
    }
    V value;
  };
  struct ObjectHolder final : Holder {
    explicit ObjectHolder(std::shared_ptr<Shared> v) : value(std::move(v)) {}
    std::type_index Type() const override {
      const Shared& object = *value;
      return typeid(object);
    }
    bool Equals(const Holder& other) const override {
      auto* object = dynamic_cast<const ObjectHolder*>(&other);
      return object && value->Equals(*object->value);
    }
    std::shared_ptr<Shared> value;
  };

  template <class T>
  T Unchecked() const {
    if constexpr (IsSharedPtr<T>::value) {
      return std::dynamic_pointer_cast<typename T::element_type>(
          static_cast<const ObjectHolder*>(_holder.get())->value);
    } else {
      return static_cast<const ValueHolder<T>*>(_holder.get())->value;
    }
  }

  std::shared_ptr<const Holder> _holder;
};

}  // namespace tamsel
